#include "services/ads/AdHelper.h"
#include "support/game/GameTest.h"
#include "support/game/ScriptedAds.h"

namespace {

class AdHelperTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    WriteAsset("services/remote-config.json", R"({
      "delayBeforeFirstInterstitial": 20, "delayBetweenInterstitial": 20,
      "delayBetweenRewardedVieoAndInterstitial": 15, "maxSessionBetweenInterstitial": 3})");
    LaunchGame([this] { network = &ScriptedAds::Install(); }, 10);
    Play("wait 0.5");
  }
  static AdHelper& Ads() { return *AdHelper::Instance(); }
  Action Note(std::string what) {
    return [this, what] { heard += (heard.empty() ? "" : " ") + what; };
  }
  /// The callbacks that ran since the last call, in order.
  std::string Heard() { return std::exchange(heard, ""); }
  void AskVideo(const std::string& reward = "watched") {
    Ads().ShowRewardVideo(RewardType::Ruby, Note(reward), Note("failed"), Note("closed"));
  }
  void AskTimedVideo() {
    Ads().ShowRewardVideo_2(RewardType::Ruby, Note("watched"), Note("failed"), Note("closed"),
                            Note("showed"));
  }
  void AskInterstitial() {
    Ads().ShowInterstitial(Note("success"), Note("fail"), ClickShowAdsType::IntertitialAds);
  }

  ScriptedAds* network = nullptr;
  std::string heard;
};

TEST_F(AdHelperTest, AVideoRequestHearsHowItEnded) {
  AskTimedVideo();
  network->WatchVideo();
  EXPECT_EQ(Heard(), "showed watched closed");

  AskVideo();
  network->CloseVideoEarly();
  EXPECT_EQ(Heard(), "failed closed");

  AskVideo();
  network->video.opened.Raise();
  Play("wait 15.5");
  network->video.closed.Raise();
  EXPECT_EQ(Heard(), "watched closed") << "long enough, though no reward was reported";

  AskVideo();
  network->FailVideo();
  EXPECT_EQ(Heard(), "failed");

  AskVideo();
  Play("wait 3.5");
  EXPECT_EQ(Heard(), "");
  AskTimedVideo();
  Play("wait 2.5");
  EXPECT_EQ(Heard(), "failed");

  network->hasVideo = false;
  Ads().CallRetryShowRewardVideo(RewardType::Ruby, Note("watched"), Note("failed"), Note("closed"), {}, "");
  Play("wait 2");
  EXPECT_EQ(Heard(), "closed");
  EXPECT_TRUE(Reads("No ads available right now."));
}

TEST_F(AdHelperTest, AVideoPaysOnlyItsOwnRequestOnce) {
  AskVideo("refused");
  network->FailVideo();
  Heard();

  AskVideo("own");
  network->video.opened.Raise();
  AskVideo("intruder");
  network->video.rewarded.Raise({});
  network->video.rewarded.Raise({});
  network->video.closed.Raise();
  EXPECT_EQ(Heard(), "own closed");
  EXPECT_EQ(network->videosAsked, 2);
}

TEST_F(AdHelperTest, WithAdsOffEverythingSucceedsAtOnce) {
  Ads().SetAdsEnabled(false);
  AskTimedVideo();
  AskInterstitial();
  EXPECT_EQ(Heard(), "showed watched closed success");
  EXPECT_EQ(network->videosAsked + network->interstitialsAsked, 0);
}

TEST_F(AdHelperTest, WithoutAnAdapterAVideoFailsAtOnceAndAnInterstitialAfterThreeSeconds) {
  SceneObject& holder = Ads().Object();
  Ads().DestroyComponent();
  Play("wait 0.2");
  holder.Add<AdHelper>().adsProviders.clear();
  Ads().Initialize("", nullptr);
  Play("wait 21");

  AskInterstitial();
  Play("wait 2.5");
  EXPECT_EQ(Heard(), "");
  Play("wait 1");
  EXPECT_EQ(Heard(), "fail");
  AskVideo();
  EXPECT_EQ(Heard(), "failed");
}

TEST_F(AdHelperTest, EarlyTriggersAreSkippedUntilTheThird) {
  AskInterstitial();
  AskInterstitial();
  EXPECT_EQ(Heard(), "success success");
  EXPECT_EQ(network->interstitialsAsked, 0);

  AskInterstitial();
  EXPECT_EQ(network->interstitialsAsked, 1);
  EXPECT_EQ(Heard(), "");
  network->interstitial.closed.Raise();
  EXPECT_EQ(Heard(), "success");

  Play("wait 19");
  AskInterstitial();
  EXPECT_EQ(network->interstitialsAsked, 1) << "too soon after an interstitial";
  AskVideo();
  network->WatchVideo();
  Play("wait 14");
  AskInterstitial();
  EXPECT_EQ(network->interstitialsAsked, 1) << "too soon after a video";
}

TEST_F(AdHelperTest, AnInterstitialThatDoesNotShowFailsOnce) {
  Play("wait 20");
  AskInterstitial();
  network->interstitial.showFailed.Raise({1, "scripted"});
  network->interstitial.ready.Raise();  // the adapter has asked for the next one
  EXPECT_EQ(Heard(), "fail");

  AskInterstitial();
  Play("wait 11.5");
  EXPECT_EQ(Heard(), "");
  Play("wait 1.5");
  EXPECT_EQ(Heard(), "fail");

  network->showThrows = true;
  AskInterstitial();
  EXPECT_EQ(Heard(), "fail");
  Play("wait 13");
  EXPECT_EQ(Heard(), "");
}

}  // namespace
