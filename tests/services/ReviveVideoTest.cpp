#include "framework/GUI.h"
#include "screens/core/ReviveScreen.h"
#include "support/game/GameTest.h"
#include "support/game/ScriptedAds.h"

namespace {

class ReviveVideoTest : public GameTest {
 protected:
  static constexpr int kOffer = GUIName::GUI_UIContinueHandler;
  static constexpr int kBusy = GUIName::GUI_UILoadingOverlayHandler;

  void SetUp() override {
    GameTest::SetUp();
    LaunchGame([this] { ads = &ScriptedAds::Install(); }, 20);
    Offer();
  }
  void Offer() {
    const ReviveScreen::Answer answer = [this](bool revived) { answers.push_back(revived); };
    GUIManager::instance()->ShowGUI(kOffer, {answer, 80});
    Play("wait 0.5");
  }

  ScriptedAds* ads = nullptr;
  std::vector<bool> answers;
};

TEST_F(ReviveVideoTest, AWatchedVideoRevivesOnce) {
  Play("tap Continue\nwait 1");
  ads->WatchVideo();
  Play("wait 1");
  EXPECT_EQ(answers, std::vector{true});
  EXPECT_FALSE(Shows(kOffer));
  EXPECT_FALSE(Shows(kBusy));

  Offer();
  GUIManager::instance()->HideGUI(kOffer);
  Play("wait 1");
  EXPECT_EQ(answers, (std::vector{true, false})) << "the earlier revive does not carry over";
}

TEST_F(ReviveVideoTest, AVideoThatNeverOpensLeavesTheOfferToBeDeclined) {
  Play("tap Continue\nwait 3.5");
  EXPECT_TRUE(Reads("Play ads is failed"));
  EXPECT_FALSE(Shows(kBusy));
  EXPECT_TRUE(answers.empty());
  Play("tap OK\nwait 6\ntap \"No thanks\"\nwait 1");
  EXPECT_EQ(answers, std::vector{false});
}

}  // namespace
