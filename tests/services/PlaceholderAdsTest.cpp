#include "engine/device/Files.h"
#include "framework/startup/GameInitialManager.h"
#include "services/ads/AdHelper.h"
#include "services/crosspromo/InHouseCrossPromotionHelper.h"
#include "support/game/GameTest.h"

namespace {

using PlaceholderAdsTest = GameTest;

TEST_F(PlaceholderAdsTest, TheMenusVideoPaysOnlyWhenWatchedAndTheCoinsAreKept) {
  LaunchGame({}, 20);
  Play("wait 0.5\ntap Video\nwait 2\ntap Close\nwait 1\nuntil coins 0 0");
  LaunchGame({}, 20);
  Play("wait 0.5\ntap Video\nwait 6\ntap Close\nwait 0.5\nuntil coins 1000 0");
  LaunchGame({}, 20);
  Play("until coins 1000 0");
}

TEST_F(PlaceholderAdsTest, NoKeyReachesALogOrAFileAfterAnAdOfEachKind) {
  WriteAsset(GameInitialManager::kShippedSettings, R"({
    "ad_network_android_key": "MARKER1", "ad_network_ios_key": "MARKER2", "attribution_dev_key": "MARKER3",
    "is_banner_active": true, "is_intertitial_reward_active": true, "is_attribution_active": true,
    "enable_log_analytics": true})");
  LaunchGame({}, 10);
  Play("wait 1");
  AdHelper& ads = *AdHelper::Instance();
  ads.maxSessionBetweenInterstitial = 1;
  int shown = 0;
  ads.ShowInterstitial([&] { ++shown; }, {}, ClickShowAdsType::IntertitialAds);
  Play("wait 6\ntap Close\nwait 0.5");
  ads.ShowRewardVideo(RewardType::Ruby, [&] { ++shown; });
  Play("wait 6\ntap Close\nwait 0.5");
  ads.ShowBannerAds(AdsBannerPosition::BOTTOM, {}, {});
  Play("until buttons Banner 3");
  EXPECT_EQ(shown, 2);

  auto& promotion = *Quendral::CrossPromotion::InHouseCrossPromotionHelper::Instance();
  promotion.androidSecretKey = promotion.iosSecretKey = "MARKER4";
  promotion.Initialize();
  Play("wait 1");
  std::vector<bool> completions;
  promotion.ShowRewardVideoAds([&](bool succeeded) { completions.push_back(succeeded); });
  Play("wait 6\ntap Close\nwait 0.5");
  EXPECT_EQ(completions, std::vector{true});

  EXPECT_FALSE(log.Has("MARKER"));
  for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
    if (file.is_regular_file()) EXPECT_EQ(ReadFile(file.path())->find("MARKER"), std::string::npos) << file;
  }
}

}  // namespace
