// The monkey's short form; scripts/stress runs the long one.

#include "engine/device/Preferences.h"
#include "engine/ui/Canvas.h"
#include "playtest/Damage.h"
#include "playtest/Dice.h"
#include "playtest/FailingServices.h"
#include "stress/StressLength.h"
#include "support/game/GameTest.h"

class MonkeyTest : public GameTest {
 protected:
  MonkeyTest() { options.device.screenSize = {360, 640}; }
};

TEST_F(MonkeyTest, TheGameStaysSoundWhileItsServicesFail) {
  LaunchGame(InstallFailingServices);
  Play("monkey 1000");
  options.seed = 2;
  LaunchGame(InstallFailingServices);
  Play("wallet 5000 5000\nmonkey 1500");
}

TEST_F(MonkeyTest, DamagedRecordsStillGiveAGameThatCanBePlayed) {
  LaunchGame();
  Play("wallet 5000 5000\nmonkey 500\npause");
  // Taken once, so that each seed damages the original texts and not what the seed before left
  // behind. Empty texts are left out.
  std::map<std::string, std::string> records;
  for (const std::string& key : Preferences::Keys()) {
    if (const std::string text = Preferences::GetString(key); !text.empty()) records[key] = text;
  }

  for (int seed = 1; seed <= ShortOrLong(3, 200); ++seed) {
    SCOPED_TRACE(seed);
    options.seed = seed;
    LaunchGame([&] {
      Dice dice;
      // Writing these records again at each launch also replaces what the previous round of play
      // saved under the same keys.
      for (const auto& [key, text] : records) Preferences::SetString(key, Damaged(text, dice));
    });
    ASSERT_NO_THROW(Play("monkey 200"));
  }
}

// Checks the monkey itself: the layer takes touches but shows nothing, so a single step must end
// in a PlaytestFailure instead of passing for a playable menu.
TEST_F(MonkeyTest, AnUnseenLayerOverTheMenuIsNoticed) {
  LaunchGame();
  Build([](SceneObject& root) {
    root.Add<Canvas>(1000);
    AddRect(root, "Layer").Stretch().catchesTouches = true;
  });
  EXPECT_THROW(Play("monkey 1"), PlaytestFailure);
}
