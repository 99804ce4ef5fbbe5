#include "framework/startup/GameInitialManager.h"
#include "services/ads/AdHelper.h"
#include "services/ads/AdsProvider.h"
#include "support/game/GameTest.h"
#include "support/game/ScriptedAds.h"

namespace {

using testing::ElementsAre;

class AdsMediationProviderTest : public GameTest {
 protected:
  void Launch(bool bannersActive, bool failsToStart = false) {
    WriteAsset(GameInitialManager::kShippedSettings,
               fmt::format(R"({{"ad_network_android_key": "MARKER", "is_banner_active": {},
                                "enable_log_analytics": true}})",
                           bannersActive));
    LaunchGame([&] {
      network = &ScriptedAds::Install();
      network->failsToStart = failsToStart;
    });
    Play("wait 1.5");
    provider = AdHelper::Instance()->GetAdsProvider("Mediation");
    ASSERT_TRUE(provider);
  }

  ScriptedAds* network = nullptr;
  AdsProvider* provider = nullptr;
};

TEST_F(AdsMediationProviderTest, AnAdapterThatCannotStartIsLeftOutButStillLoadsInTheBackground) {
  Launch(true, true);
  EXPECT_FALSE(provider->IsInterstitialReady() || provider->IsRewardVideoReady() ||
               provider->IsBannerReady());
  const AdHelper& ads = *AdHelper::Instance();
  EXPECT_EQ(ads.RewardVideoProviderCount(), 0);
  EXPECT_FALSE(ads.IsAdsProviderInitialized("Mediation") || ads.IsAdsProviderInitialized("Other"));
  EXPECT_EQ(network->interstitialLoads, 1);
  EXPECT_FALSE(log.Has("MARKER"));
}

TEST_F(AdsMediationProviderTest, BannersNeedTheirSwitchOnlyToStartTheirUnit) {
  Launch(false);
  EXPECT_THAT(network->started, ElementsAre(AdUnit::Interstitial, AdUnit::RewardedVideo));
  EXPECT_TRUE(provider->IsBannerReady() && AdHelper::Instance()->IsAdsProviderInitialized("Mediation"));
  Launch(true);
  EXPECT_THAT(network->started, ElementsAre(AdUnit::Interstitial, AdUnit::RewardedVideo, AdUnit::Banner));

  EXPECT_EQ(AdsBannerSize(320, 50).Description(), "CUSTOM");
  const AdsBannerSize odd("WIDE");
  EXPECT_EQ(odd.Width() + odd.Height(), 0);
  EXPECT_EQ(AdsBannerSize::SMART.Width(), AdSize::Named("SMART").width);
}

TEST_F(AdsMediationProviderTest, OneLoadMakesAtMostThreeAttemptsAndShowsWhenAShowWaits) {
  Launch(true);
  int failures = 0;
  provider->OnInterstitialRequestFailed.Connect(*provider, [&] { ++failures; });
  network->hasInterstitial = false;
  EXPECT_EQ(network->interstitialLoads, 1) << "the load in the background";
  for (int i = 0; i < 3; ++i) network->interstitial.loadFailed.Raise({3, "no fill"});
  EXPECT_EQ(failures, 3);
  EXPECT_EQ(network->interstitialLoads, 3);

  provider->ShowInterstitial();
  provider->ShowInterstitial();
  EXPECT_EQ(network->interstitialLoads, 4) << "one load at a time";
  EXPECT_EQ(network->interstitialsAsked, 0);
  network->hasInterstitial = true;
  network->interstitial.ready.Raise();
  EXPECT_EQ(network->interstitialsAsked, 1);
  network->interstitial.ready.Raise();
  EXPECT_EQ(network->interstitialsAsked, 1) << "the show is no longer pending";
}

}  // namespace
