/*
 * Checks the helpers that encrypt text, keep files in the writable folder and hold the device's
 * id. Failure comes back as a value, such as an empty result, false or the untouched input, and no
 * exception is expected. The fixed ciphertexts pin the format down, because data written earlier
 * must stay readable.
 */
#include "engine/device/Preferences.h"
#include "framework/utils/Encryption.h"
#include "framework/utils/FileUtilities.h"
#include "framework/utils/SystemHelper.h"
#include "support/EngineTest.h"

using namespace Quendral::Utils::Encryption;
using namespace Quendral::Utils::FileUtilities;
using testing::ElementsAre;

namespace {

using FileHelpers = EngineTest;

// The accented letters take two bytes each in UTF-8, so a mix-up of characters and bytes would
// show.
constexpr const char* kText = "héllo, wörld";

TEST_F(FileHelpers, EncryptionMatchesOtherTools) {
  EXPECT_EQ(EncodeData(kText), "7F3hJsYZv68QZDjesifqyQ==");
  EXPECT_EQ(DecodeData("7F3hJsYZv68QZDjesifqyQ=="), kText);
  EXPECT_EQ(Encrypt(kText, "abcdefghijklmnopqrst"), "Cd3sMOqIbAz7bKVdT3Lf+w==");
  const std::string envelope = "iSfLkEJYurX34/cwikGv0gBCI52sOapHakzK1ol9GRX1dj3PHEsFPc9t/mAyD+Ei";
  EXPECT_EQ(EncryptWithChecksum(kText, "73KXhm"), envelope);
  EXPECT_EQ(DecryptWithChecksum(envelope, "73KXhm"), kText);
}

TEST_F(FileHelpers, TextThatDoesNotDecodeIsReportedOnceAndHandedBack) {
  // The first text is not Base64. The second is, but does not decrypt.
  for (const char* text : {R"({"plain": 1})", "AAAA"}) {
    std::vector<bool> reports;
    EXPECT_EQ(Decrypt(text, "pass", [&](bool ok) { reports.push_back(ok); }), "");
    EXPECT_THAT(reports, ElementsAre(false));
    // DecodeData hands its input back when it cannot decode it, so plain text passes through
    // unchanged.
    EXPECT_EQ(DecodeData(text), text);
  }
  // The envelope is the hash, a comma and the text. This one decrypts well, but its hash belongs
  // to another text, so nothing is returned.
  EXPECT_EQ(DecryptWithChecksum(Encrypt(GetMD5Hash("10 coins") + ",99 coins", "pass"), "pass"), std::nullopt);
}

TEST_F(FileHelpers, FilesAreSavedListedReadAndRemoved) {
  const std::string path = GetWritableFolder() + "/a/b.txt";
  EXPECT_EQ(SaveTextFile({"one", "", "two"}, "a/b.txt"), path);
  SaveFile("deeper", "a/c/d.txt");
  // With true the path is taken as a full one. The empty line must survive the round trip.
  EXPECT_THAT(*LoadTextFile(path, true), ElementsAre("one", "", "two"));
  // Lists only the files directly in the folder, so a/c/d.txt is absent.
  EXPECT_THAT(*GetFiles("a"), ElementsAre(path));
  EXPECT_TRUE(DeleteFile("a/b.txt"));
  EXPECT_EQ(LoadFile("a/b.txt"), std::nullopt);

  CreateDirectory("a", false);
  EXPECT_TRUE(IsFileExist("a/c/d.txt"));
  // With true an existing folder is emptied, with false it is left as it was.
  CreateDirectory("a", true);
  EXPECT_TRUE(std::filesystem::is_empty(GetWritablePath("a")));
}

TEST_F(FileHelpers, NoRelativePathReachesOutOfTheFolder) {
  SaveFile("kept", "kept.txt");
  // These name the folder itself or climb out of it, some only after going down first. Each call
  // must refuse them in its own way.
  for (const char* path :
       {"", ".", "..", "../preferences.db", "a/../../preferences.db", "/../preferences.db"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(SaveFile("x", path), std::nullopt);
    EXPECT_EQ(LoadFile(path), std::nullopt);
    EXPECT_EQ(GetFiles(path), std::nullopt);
    EXPECT_FALSE(IsFileExist(path));
    EXPECT_FALSE(DeleteFile(path));
    CreateDirectory(path, true);
  }
  // Emptying the folder through one of the paths above would have removed this file.
  EXPECT_EQ(LoadFile("kept.txt"), "kept");
}

TEST_F(FileHelpers, TheDeviceIdOutlastsLaunchesAndANewOneOnlyTheRun) {
  using namespace Quendral::Utils::SystemHelper;
  const std::string id = deviceNetworkUniqueID();
  EXPECT_THAT(id, testing::MatchesRegex("anr_[0-9a-f]{32}"));
  SetNewDeviceId("other");
  EXPECT_EQ(deviceUniqueID(), "other");
  // The new id changes only deviceUniqueID. The network id stays with the original.
  EXPECT_EQ(deviceNetworkUniqueID(), id);
  Restart();
  EXPECT_EQ(deviceUniqueID(), id);
  // The replacement is still stored, yet the new run does not take it up.
  EXPECT_EQ(Preferences::GetString("DEVICE_ID_PREF"), "other");
}

}  // namespace
