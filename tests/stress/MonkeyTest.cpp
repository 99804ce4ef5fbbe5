// The monkey's short form; scripts/stress runs the long one through playtest.

#include "engine/ui/Canvas.h"
#include "playtest/FailingServices.h"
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

TEST_F(MonkeyTest, AnUnseenLayerOverTheMenuIsNoticed) {
  LaunchGame();
  Build([](SceneObject& root) {
    root.Add<Canvas>(1000);
    AddRect(root, "Layer").Stretch().catchesTouches = true;
  });
  EXPECT_THROW(Play("monkey 1"), PlaytestFailure);
}
