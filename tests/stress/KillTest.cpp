// A child process buys in a loop and is killed; the next launch must find the books in order.

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "framework/startup/GSystem.h"
#include "stress/Shopper.h"
#include "stress/StressLength.h"
#include "support/game/GameTest.h"

class KillTest : public GameTest {
 protected:
  using Microseconds = std::chrono::microseconds;

  // The full wallet is saved before the first fork, so the child and the later checks begin from
  // the same records.
  KillTest() {
    LaunchGame();
    Shopper::StartOver();
  }

  /// Launches the game in a child process, and kills it `delay` after `play` has called its argument.
  void KillWhile(const std::function<void(const std::function<void()>& ready)>& play, Microseconds delay) {
    playtest.reset();
    engine.reset();  // neither threads nor an open database may cross the fork
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) BeChild([&] { play([&] { std::ignore = write(ends[1], "!", 1); }); });

    // With the parent's copy closed, read returns 0 once a child that failed before its sign is
    // gone; otherwise it would block for good. `sign` then stays 0 and the assertion below fails.
    close(ends[1]);
    char sign = 0;
    if (read(ends[0], &sign, 1) == 1) std::this_thread::sleep_for(delay);
    close(ends[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(sign && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The child ended by itself";
  }

 private:
  [[noreturn]] static void BeChild(const std::function<void()>& play) {
    // Without this, a child looping in `play` could outlive a test process that is itself killed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
      play();
    } catch (const std::exception& failure) {
      fmt::print(stderr, "{}\n", failure.what());
    }
    // _exit skips the exit handlers and stream buffers inherited from the parent. Coming here at
    // all is a failure, since the child should still be playing when it is killed.
    _exit(EXIT_FAILURE);
  }
};

TEST_F(KillTest, PaymentAndPurchaseAreBothThereOrBothAbsent) {
  constexpr int kLongestDelay = 150'000;
  const int kills = ShortOrLong(5, 500);
  std::mt19937 chance(std::random_device{}());
  std::map<int, int> killsByOwned;
  for (int kill = 1; kill <= kills; ++kill) {
    const auto shop = [&](const auto& ready) {
      LaunchGame();
      Shopper::OpenShops(*playtest);
      // The wares are listed before the sign, so that the kill falls into the buying loop and not
      // into the launch.
      const Shopper shopper;
      ready();
      for (;;) {
        Shopper::StartOver();
        shopper.BuyEverything();
      }
    };
    ASSERT_NO_FATAL_FAILURE(KillWhile(shop, Microseconds(chance() % kLongestDelay)));

    LaunchGame();
    ASSERT_THAT(log.errors, Not(Contains(testing::ContainsRegex("cannot be read|is damaged"))))
        << "kill " << kill;
    ASSERT_EQ(Shopper().Discrepancy(), "") << "kill " << kill;
    ++killsByOwned[Shopper().CountOwned()];
    log.lines.clear();
    log.errors.clear();
  }
  for (const auto& [owned, count] : killsByOwned)
    fmt::print("{} kills with {} things bought\n", count, owned);
}

// Checks the checker: 150 coins are saved as spent with nothing bought, so 999,850 are found where
// Discrepancy expects 1,000,000. The sign follows the save, so no delay is needed.
TEST_F(KillTest, APaymentStoredApartFromItsPurchaseIsNoticed) {
  const auto payAndLinger = [&](const auto& ready) {
    LaunchGame();
    GSystem::instance()->dinoUserData->SubtractCoin(150);
    GSystem::instance()->SaveAll();
    ready();
    pause();
  };
  KillWhile(payAndLinger, {});
  LaunchGame();
  EXPECT_NE(Shopper().Discrepancy(), "");
}
