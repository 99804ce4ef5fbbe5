/*
 * Puts a preference store through a killed process, rubbish in its file, a full disk and a
 * read-only one. The tests write through static calls while a Preferences on the fixture's file is
 * alive, end that store by scope or by a kill, and open the file again, so what is read back then
 * has come from disk. Three of them also check how many error lines were logged.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "support/EngineTest.h"

namespace {

class PreferencesTest : public testing::Test {
 protected:
  TempFolder folder;
  std::filesystem::path file = folder / "pre#ferences?.db";  // the name must survive in an address
  LogCapture log;
};

TEST_F(PreferencesTest, AKillLeavesEveryValueOldOrNew) {
  constexpr int kPadding = 20000;
  for (const int writes : {1, 7, 40}) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      const Preferences store(file);
      for (int n = 1;; ++n) {
        Preferences::Atomically([&] {
          Preferences::SetInt("count", n);
          Preferences::SetString("text", std::to_string(n) + std::string(kPadding, ' '));
        });
        if (n == writes) close(pipeEnds[1]);
      }
    }
    // The parent's copy of the write end has to go first: read gives 0 only when no process holds
    // that end, which is once the child has finished as many writes as asked.
    close(pipeEnds[1]);
    char nothing = 0;
    EXPECT_EQ(read(pipeEnds[0], &nothing, 1), 0);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    close(pipeEnds[0]);

    const Preferences store(file);
    const int count = Preferences::GetInt("count");
    EXPECT_GE(count, writes);
    EXPECT_TRUE(Preferences::GetString("text") == std::to_string(count) + std::string(kPadding, ' '));
  }
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(PreferencesTest, ADamagedStoreIsSetAsideAndANewOneWorks) {
  // The length 7 is given because the key holds a zero byte, at which a plain C string would end.
  const std::string rubbish(5000, 'x'), oddKey("'; --\0k", 7);
  ASSERT_TRUE(WriteFile(file, rubbish));
  {
    const Preferences store(file);
    Preferences::SetFloat(oddKey, 0.1f);
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");
  }
  const Preferences store(file);
  EXPECT_TRUE(*ReadFile(file.string() + ".damaged") == rubbish);
  EXPECT_EQ(Preferences::GetFloat(oddKey), 0.1f);
  EXPECT_EQ(Preferences::GetInt(oddKey, -1), -1);
  EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(PreferencesTest, AFullDiskIsAnErrorLineAndLosesNothingStored) {
  const auto limitFiles = [](rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
  };
  // Ignored, this signal turns a write past the size limit into a failed call instead of the end
  // of the process.
  std::signal(SIGXFSZ, SIG_IGN);
  {
    const Preferences store(file);
    limitFiles(0);
    Preferences::SetInt("coins", 5);
    limitFiles(RLIM_INFINITY);
    EXPECT_EQ(log.errors.size(), 1u);
    Preferences::SetInt("gems", 2);
  }
  // The second store is opened under the limit as well, which adds the second error line.
  limitFiles(0);
  const Preferences store(file);
  limitFiles(RLIM_INFINITY);
  EXPECT_EQ(log.errors.size(), 2u);
  EXPECT_EQ(Preferences::GetInt("coins"), 5);
}

TEST_F(PreferencesTest, AReadOnlyDiskIsAnErrorLineAndTheStoredValuesAreStillRead) {
  namespace fs = std::filesystem;
  constexpr uid_t kNobody = 65534;
  {
    const Preferences store(file);
    Preferences::SetInt("coins", 5);
  }
  fs::permissions(file, fs::perms(0444));
  fs::permissions(folder.Path(), fs::perms(0555));
  const uid_t user = geteuid();
  ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);  // permissions do not bind the superuser
  {
    const Preferences store(file);
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
    Preferences::SetInt("coins", 6);
    EXPECT_EQ(Preferences::GetInt("coins"), 6);
  }
  // The owner's identity comes back before the permissions, which another plain user could not
  // change.
  ASSERT_EQ(seteuid(user), 0);
  fs::permissions(folder.Path(), fs::perms::owner_all);
  fs::permissions(file, fs::perms::owner_all);
  EXPECT_EQ(log.errors.size(), 1u);

  const Preferences store(file);
  // The 6 lived only in the store that could not write, so a fresh one reads 5 again.
  EXPECT_EQ(Preferences::GetInt("coins"), 5);
}

}  // namespace
