/*
 * Exercises the ad layer that stands between the game and an ad network, with a scripted network
 * whose events the tests raise by hand. Each request carries one callback per outcome, and Note
 * turns each into a word added to heard. Heard returns the words and clears them, so a comparison
 * covers which callbacks ran, how often and in what order. Much of the behaviour depends on time:
 * pacing between ads, and requests given up after a while. The tests therefore move the clock with
 * scripted waits, and some also read the event journals.
 */
#include "engine/device/Preferences.h"
#include "sdk/analytics/Attribution.h"
#include "services/ads/AdHelper.h"
#include "services/ads/AdsInteractionBase.h"
#include "support/game/GameTest.h"
#include "support/game/ScriptedAds.h"
#include "support/game/SentEvents.h"

namespace {

using testing::ElementsAre;

class AdHelperTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Written before the launch so that the ad layer starts with these values: 20 seconds before
    // the first interstitial and between two of them, 15 after a video, and a request let through
    // at the third trigger regardless.
    WriteAsset("services/remote-config.json", R"({
      "delayBeforeFirstInterstitial": 20, "delayBetweenInterstitial": 20,
      "delayBetweenRewardedVieoAndInterstitial": 15, "maxSessionBetweenInterstitial": 3})");
    LaunchGame([this] { network = &ScriptedAds::Install(); }, 10);
    Play("wait 0.5");
  }
  static AdHelper& Ads() { return *AdHelper::Instance(); }
  Action Note(std::string what) {
    // Builds a callback that adds its word when it runs, not when it is made.
    return [this, what] { heard += (heard.empty() ? "" : " ") + what; };
  }
  /// The callbacks that ran since the last call, in order.
  std::string Heard() { return std::exchange(heard, ""); }
  void AskVideo(const std::string& reward = "watched") {
    Ads().ShowRewardVideo(RewardType::Ruby, Note(reward), Note("failed"), Note("closed"));
  }
  // Differs from AskVideo by the extra callback for the start of the video, and in that a time-out
  // is reported to the caller.
  void AskTimedVideo() {
    Ads().ShowRewardVideo_2(RewardType::Ruby, Note("watched"), Note("failed"), Note("closed"),
                            Note("showed"));
  }
  void AskInterstitial() {
    // An interstitial skipped by the pacing also reports success, so "success" alone does not
    // prove that one was shown. Tests look at interstitialsAsked as well.
    Ads().ShowInterstitial(Note("success"), Note("fail"), ClickShowAdsType::IntertitialAds);
  }

  /// The summaries of the events sent to that service since the last call.
  std::vector<std::string> Sent(std::string_view journal = CloudAnalytics::kJournal) {
    // The journal keeps growing, so the number already seen is remembered for each journal and
    // only the rest is returned. The min keeps the start within range if the journal has become
    // shorter.
    std::vector<std::string> all = SentEvents::Summaries(journal);
    std::size_t& seen = seenEvents[std::string(journal)];
    std::vector<std::string> fresh(all.begin() + std::ptrdiff_t(std::min(seen, all.size())), all.end());
    seen = all.size();
    return fresh;
  }

  ScriptedAds* network = nullptr;
  std::string heard;
  std::map<std::string, std::size_t> seenEvents;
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
  // A video open for more than 15 seconds counts as watched when it closes, even without a reward
  // event.
  Play("wait 15.5");
  network->video.closed.Raise();
  EXPECT_EQ(Heard(), "watched closed") << "long enough, though no reward was reported";

  AskVideo();
  network->FailVideo();
  EXPECT_EQ(Heard(), "failed");

  AskVideo();
  // A plain request that gets no answer runs out silently, whereas the timed one below reports
  // failure within 2.5 seconds.
  Play("wait 3.5");
  EXPECT_EQ(Heard(), "");
  AskTimedVideo();
  Play("wait 2.5");
  EXPECT_EQ(Heard(), "failed");

  network->hasVideo = false;
  // With no video to be had, the retrying request ends in its closed callback and a message on the
  // screen, not in failed.
  Ads().CallRetryShowRewardVideo(RewardType::Ruby, Note("watched"), Note("failed"), Note("closed"), {}, "");
  Play("wait 2");
  EXPECT_EQ(Heard(), "closed");
  EXPECT_TRUE(Reads("No ads available right now."));
}

TEST_F(AdHelperTest, AVideoPaysOnlyItsOwnRequestOnce) {
  // A finished request must leave nothing behind: "refused" may not be heard again when the next
  // video pays.
  AskVideo("refused");
  network->FailVideo();
  Heard();

  AskVideo("own");
  network->video.opened.Raise();
  // Asked while another video is open, this request is dropped. It neither reaches the network,
  // which counts only two, nor takes over the reward.
  AskVideo("intruder");
  network->video.rewarded.Raise({});
  // The reward is reported twice but paid once.
  network->video.rewarded.Raise({});
  network->video.closed.Raise();
  EXPECT_EQ(Heard(), "own closed");
  EXPECT_EQ(network->videosAsked, 2);
}

TEST_F(AdHelperTest, WithAdsOffEverythingSucceedsAtOnce) {
  // With ads off the callbacks run within the call itself, in the order of a watched video, and
  // the network is never asked.
  Ads().SetAdsEnabled(false);
  AskTimedVideo();
  AskInterstitial();
  EXPECT_EQ(Heard(), "showed watched closed success");
  EXPECT_EQ(network->videosAsked + network->interstitialsAsked, 0);
}

TEST_F(AdHelperTest, WithoutAnAdapterAVideoFailsAtOnceAndAnInterstitialAfterThreeSeconds) {
  SceneObject& holder = Ads().Object();
  // The old helper must be gone before a new one is added, because only one can be the instance.
  // The short wait lets the removal finish.
  Ads().DestroyComponent();
  Play("wait 0.2");
  // Emptied before Initialize, so the new layer starts without any adapter.
  holder.Add<AdHelper>().adsProviders.clear();
  Ads().Initialize("", nullptr);
  // Waits past the 20 seconds before the first interstitial. Earlier, the request would be skipped
  // with success and never reach the missing adapter.
  Play("wait 21");

  AskInterstitial();
  Play("wait 2.5");
  EXPECT_EQ(Heard(), "");
  Play("wait 1");
  EXPECT_EQ(Heard(), "fail");
  AskVideo();
  EXPECT_EQ(Heard(), "failed");

  // The banner request fails at once, and hiding afterwards must not ask the network to remove a
  // banner it never had.
  Ads().ShowBannerAds(AdsBannerPosition::TOP, Note("banner"), Note("no banner"));
  Ads().HideBannerAds();
  EXPECT_EQ(Heard(), "no banner");
  EXPECT_TRUE(network->banners.empty());
  EXPECT_EQ(network->bannersRemoved, 0);
}

TEST_F(AdHelperTest, EarlyTriggersAreSkippedUntilTheThird) {
  // Still within the first 20 seconds. Skipped triggers report success so that the game goes on,
  // and the third passes because of the limit of 3.
  AskInterstitial();
  AskInterstitial();
  EXPECT_EQ(Heard(), "success success");
  EXPECT_EQ(network->interstitialsAsked, 0);

  AskInterstitial();
  EXPECT_EQ(network->interstitialsAsked, 1);
  // Once the interstitial has really been asked for, the caller waits until it closes.
  EXPECT_EQ(Heard(), "");
  network->interstitial.closed.Raise();
  EXPECT_EQ(Heard(), "success");

  // 19 seconds are short of the 20 between interstitials, and this is only the first trigger since
  // the last one.
  Play("wait 19");
  AskInterstitial();
  EXPECT_EQ(network->interstitialsAsked, 1) << "too soon after an interstitial";
  AskVideo();
  network->WatchVideo();
  // By now 33 seconds have passed since the interstitial, so it is the 15 after a video that holds
  // this second trigger back.
  Play("wait 14");
  AskInterstitial();
  EXPECT_EQ(network->interstitialsAsked, 1) << "too soon after a video";
}

TEST_F(AdHelperTest, AnInterstitialThatDoesNotShowFailsOnce) {
  Play("wait 20");
  AskInterstitial();
  network->interstitial.showFailed.Raise({1, "scripted"});
  // An ad that becomes ready after the failure must not revive the finished request or call it
  // back again.
  network->interstitial.ready.Raise();  // the adapter has asked for the next one
  EXPECT_EQ(Heard(), "fail");

  // The failure has not restarted the pacing, so this request goes through at once. With no answer
  // it is given up after more than 11.5 and at most 13 seconds.
  AskInterstitial();
  Play("wait 11.5");
  EXPECT_EQ(Heard(), "");
  Play("wait 1.5");
  EXPECT_EQ(Heard(), "fail");

  // An adapter that throws while showing counts as a failure at once. The wait below goes past the
  // time-out, which must not report it a second time.
  network->showThrows = true;
  AskInterstitial();
  EXPECT_EQ(Heard(), "fail");
  Play("wait 13");
  EXPECT_EQ(Heard(), "");
}

TEST_F(AdHelperTest, EveryRequestPassingThePacingWaitsForOneOutcome) {
  // With a limit of 1 each trigger passes the pacing, so both requests wait together and the one
  // failure answers both.
  Ads().maxSessionBetweenInterstitial = 1;
  AskInterstitial();
  AskInterstitial();
  network->interstitial.showFailed.Raise({1, "scripted"});
  EXPECT_EQ(Heard(), "fail fail");

  // The time-in-screen observer takes over the success list at each request, and it is never cleared.
  AskInterstitial();
  AskInterstitial();
  network->interstitial.shown.Raise();
  network->interstitial.closed.Raise();
  network->interstitial.closed.Raise();
  EXPECT_EQ(Heard(), "success success");
}

TEST_F(AdHelperTest, AdEventsNameTheirRewardTriggerAndNetwork) {
  // Drops the events of the launch, so that the lists below start with the request.
  Sent();
  AskVideo();
  network->WatchVideo();
  // The whole sequence has to match, with no event extra or missing. Raw strings without a comma
  // between them form one event.
  EXPECT_THAT(Sent(), ElementsAre("videoads_show_enter()",
                                  R"(VideoAds_Click(reward="Ruby", song_name="", online="True"))",
                                  "VideoAds_Request()",
                                  R"(VideoAds_Show(reward="Ruby", ClickType="RewardAds", online="True", )"
                                  R"(from="Mediation"))",
                                  "VideoAds_Started()", "videoads_show_end()",
                                  R"(VideoAds_Finish(reward="Ruby", ClickType="RewardAds"))"));

  // Long enough for both the delay after a video and the one before the first interstitial.
  Play("wait 20");
  AskInterstitial();
  network->interstitial.shown.Raise();
  network->interstitial.closed.Raise();
  network->interstitial.clicked.Raise();
  EXPECT_THAT(Sent(), ElementsAre("FullAds_Show_Enter()", "Fullads_Show_Ready()", "FullAds_Game_Ready()",
                                  R"(FullAds_Show_Ready_FromSource(from="Mediation", online="True"))",
                                  "FullAds_InAds_Click()", "FullAds_Request()", "fullads_user_all_show()",
                                  R"(FullAds_Show(ClickType="Intertitial", online="True", from="Mediation"))",
                                  R"(FullAds_Finish(ClickType="Intertitial"))", "FullAds_InAds_Click()"));

  // These come from the network without any request, and the ad layer has to report them too.
  network->video.availabilityChanged.Raise(true);
  network->video.clicked.Raise({1, "Reward", "Home"});
  network->banner.loaded.Raise();
  network->banner.clicked.Raise();
  EXPECT_THAT(Sent(), ElementsAre("VideoAds_Show_Ready()", "VideoAds_Request_Success()",
                                  R"(VideoAds_InAds_Click(placement="Home", song_name="", from="Mediation", )"
                                  R"(online="True"))",
                                  "bannerads_show()", "bannerads_click()"));
}

TEST_F(AdHelperTest, AVideoThatEndsBadlySaysHow) {
  Sent();
  AskVideo();
  network->CloseVideoEarly();
  AskVideo();
  // Longer than a plain video request waits for an answer, so this one ends as a time-out.
  Play("wait 3.5");
  AskVideo();
  network->FailVideo(7);
  std::vector<std::string> endings;
  for (const std::string& event : Sent()) {
    // Leaves out what each request sends on its way. The brackets matter: without them
    // VideoAds_Show_Failed and VideoAds_Request_Failed would be dropped as well.
    if (!event.starts_with("VideoAds_Click") && !event.starts_with("VideoAds_Show(") &&
        !event.starts_with("videoads_show_enter") && !event.starts_with("VideoAds_Request()")) {
      endings.push_back(event);
    }
  }
  EXPECT_THAT(endings, ElementsAre("VideoAds_Cancel()", "VideoAds_Cancel()",
                                   R"(VideoAds_Request_Failed(Error="Time out"))",
                                   R"(VideoAds_Show_Failed(error_code="7"))"));
  // The words belong to the first and the last request. The one that timed out shows in the events
  // only.
  EXPECT_EQ(Heard(), "failed closed failed");
}

TEST_F(AdHelperTest, OnlyTheFirstAdLayerAndItsFirstSetUpCount) {
  AdHelper* first = AdHelper::Instance();
  const Ref<AdHelper> second = &Scene::Current().AddObject("Second ads").Add<AdHelper>();
  Play("wait 0.1");
  EXPECT_EQ(AdHelper::Instance(), first);
  // The second helper may be gone altogether or merely no longer live. Either will do.
  EXPECT_TRUE(!second || !second->IsLive());
  const std::vector<AdUnit> started = network->started;
  // A second set-up, even with another key, must start no further ad units and add no second
  // provider.
  first->Initialize("another key", nullptr);
  Play("wait 1.5");
  EXPECT_EQ(network->started, started);
  EXPECT_EQ(first->RewardVideoProviderCount(), 1);
}

TEST_F(AdHelperTest, TheClickCountsOutliveTheGameAndMarkOneMilestoneEach) {
  EXPECT_EQ(Preferences::GetInt("sumISClicks"), 0);
  // Starting from 11 and 1, three rounds bring the counts to 12, 13, 14 and to 2, 3, 4. On the way
  // 13 and 3 are reached once each, and each sends one extra event with the number in its name.
  Preferences::SetInt("sumISClicks", 11);
  Preferences::SetInt("sumRVClicks", 1);
  Sent(Attribution::kJournal);
  for (int i = 0; i < 3; ++i) {
    network->interstitial.clicked.Raise();
    // The request itself counts as the click, so a video that then fails is counted as well.
    AskVideo();
    network->FailVideo();
  }
  std::vector<std::string> clicks;
  for (const std::string& event : Sent(Attribution::kJournal)) {
    if (event.starts_with("FullAds") || event.starts_with("VideoAds_Click")) clicks.push_back(event);
  }
  const std::string full = R"(FullAds_InAds_Click(test="test"))";
  const std::string video = R"(VideoAds_Click(reward="Ruby", song_name="", online="True"))";
  EXPECT_THAT(clicks,
              ElementsAre(full, video, full, R"(FullAds_InAds_Click_13(test="test"))", video,
                          R"(VideoAds_Click_3(reward="Ruby", song_name="", online="True"))", full, video));
  // The totals are read from the preferences, which is what carries them over to the next game.
  EXPECT_EQ(Preferences::GetInt("sumISClicks"), 14);
  EXPECT_EQ(Preferences::GetInt("sumRVClicks"), 4);
}

TEST_F(AdHelperTest, BannersAreReplacedAndTakenDownOnlyOnce) {
  Ads().ShowBannerAds(AdsBannerPosition::TOP, Note("banner"), Note("no banner"));
  // The second request takes over the callbacks from the first, so both failures below go to "no
  // placed" and "no banner" is never heard.
  Ads().ShowBannerAdsPlacement(AdsBannerPosition::BOTTOM, "menu", Note("placed"), Note("no placed"));
  network->banner.loadFailed.Raise({});
  network->banner.loadFailed.Raise({});
  EXPECT_EQ(Heard(), "no placed no placed") << "the last request's failure, kept";
  EXPECT_THAT(network->banners, ElementsAre(AdEdge::Top, AdEdge::Bottom));

  Ads().HideBannerAds();
  EXPECT_EQ(network->bannersRemoved, 0) << "none has loaded";
  network->banner.loaded.Raise();
  // Once the loaded banner has been destroyed, hiding finds nothing left to remove, so the network
  // hears of one removal only.
  Ads().DestroyBannerAds();
  Ads().HideBannerAds();
  EXPECT_EQ(network->bannersRemoved, 1);
  // Values without a name convert to an empty text. The sum is empty only if both of them are.
  EXPECT_EQ(Ads().ConvertTypeReward(RewardType(7)) + Ads().ConvertTypeClick(ClickShowAdsType(3)), "");
}

TEST_F(AdHelperTest, TheTestPanelAsksForEachKindOfAdAndLogsHowItWent) {
  auto& panel = Scene::Current().AddObject("Panel").Add<AdsInteractionBase>();
  // The panel connects its handlers to the interstitial signals when it starts, which takes a
  // moment after it has been added.
  Play("wait 0.1");
  EXPECT_FALSE(Ads().onIntertitialFailed.IsEmpty() || Ads().onIntertitialWatched.IsEmpty());

  panel.OnClickBannerAdsPlacement();
  network->banner.loadFailed.Raise({});
  panel.OnClickBannerAdsBottom();
  network->banner.loaded.Raise();
  panel.OnClickBannerAdsHide();
  // Hiding and destroying the same banner both go through the panel, yet the network is asked to
  // remove it once.
  panel.OnClickBannerAdsDestroy();
  EXPECT_THAT(network->banners, ElementsAre(AdEdge::Bottom, AdEdge::Bottom));
  EXPECT_EQ(network->bannersRemoved, 1);
  EXPECT_TRUE(log.Has("[AdsManager ] show banner fail") && log.Has("[AdsManager ] Destroy"));

  panel.OnClickVideoAds();
  network->CloseVideoEarly();
  EXPECT_EQ(log.Count("Ads reward fail"), 1);

  // Switching the panel off must disconnect its handlers again, or the ad layer would go on
  // calling a hidden panel.
  panel.Object().SetActive(false);
  EXPECT_TRUE(Ads().onIntertitialFailed.IsEmpty() && Ads().onIntertitialWatched.IsEmpty());
}

}  // namespace
