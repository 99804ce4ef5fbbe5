#include "engine/device/Host.h"
#include "sdk/Sdk.h"
#include "sdk/ads/CrossPromotionPlugin.h"
#include "services/crosspromo/IPManager.h"
#include "services/crosspromo/InHouseCrossPromotionAndroid.h"
#include "services/crosspromo/InHouseCrossPromotionHelper.h"
#include "support/EngineTest.h"

namespace {

using namespace Quendral::CrossPromotion;
using testing::ElementsAre;
using testing::Pair;

/// Keeps what it is asked, and answers only when the test says so.
struct RecordingPlugin final : CrossPromotionPlugin {
  void Call(std::string_view method, const std::string& argument) override {
    calls.emplace_back(method, argument);
  }
  void Answer(const std::string& text) const { onEventText.Raise(text); }

  std::vector<std::pair<std::string, std::string>> calls;
};

class CrossPromotionTest : public EngineTest {
 protected:
  void SetUp() override {
    options.device.appIdentifier = "com.example.game";
    options.device.appVersion = "1.0";
    options.device.appName = "Game";
    Restart();
    plugin = &Sdk::Install<CrossPromotionPlugin, RecordingPlugin>();
    helper = InHouseCrossPromotionHelper::Instance();
    helper->androidSecretKey = "SECRETKEY";
    helper->Initialize();
    Wait(1.5);
  }
  /// A completion that notes how it ended.
  InHouseCrossPromotionHelper::Completion Note(std::string name) {
    return [this, name](bool succeeded) { heard.push_back(name + (succeeded ? " done" : " failed")); };
  }

  RecordingPlugin* plugin = nullptr;
  InHouseCrossPromotionHelper* helper = nullptr;
  std::vector<std::string> heard;
};

TEST_F(CrossPromotionTest, ThePluginIsActivatedWithTheDescriptionOfTheAppAndTheKeyIsNeverLogged) {
  ASSERT_EQ(plugin->calls.size(), 3u);
  const auto& [method, param] = plugin->calls[0];
  EXPECT_EQ(method, "ActiveHost");
  EXPECT_TRUE(param.starts_with(Host::AdvertisingIdentifier() + ";com.example.game;1.0;Game;SECRETKEY;True;"))
      << param;
  EXPECT_TRUE(param.ends_with(";" + IPManager::GetLocalIPAddress() + ";;;")) << param;
  EXPECT_EQ(std::ranges::count(param, ';'), 14);
  EXPECT_THAT(std::vector(plugin->calls.begin() + 1, plugin->calls.end()),
              ElementsAre(Pair("SetAdsId", Host::AdvertisingIdentifier()), Pair("InitialAds", "SECRETKEY")));
  EXPECT_TRUE(helper->IsAdsProviderInitialized("Crosspromotion"));
  EXPECT_FALSE(helper->IsAdsProviderInitialized("CrossPromotion"));
  EXPECT_TRUE(log.Has("[CrossPromotion: ] Init 0 "));
  EXPECT_FALSE(log.Has("SECRETKEY"));

  InHouseCrossPromotionProvider* provider = helper->GetAdsProvider("Crosspromotion");
  helper->Initialize();
  EXPECT_EQ(helper->GetAdsProvider("Crosspromotion"), provider);
}

TEST_F(CrossPromotionTest, EachRequestIsCompletedOnceByItsOwnKindOfText) {
  helper->ShowRewardVideoAds(Note("video"));
  plugin->Answer("videoads_end");
  plugin->Answer("videoads_close");
  helper->ShowRewardVideoAds(Note("second video"));
  plugin->Answer("fullads_close");
  plugin->Answer("videoads_error_timeout");
  plugin->Answer("videoads_error_timeout");

  helper->ShowIntertitialAds(Note("first interstitial"));
  helper->ShowIntertitialAds(Note("interstitial"));
  plugin->Answer("Videoads_close");
  static_cast<InHouseCrossPromotionAndroid*>(helper->GetAdsProvider("Crosspromotion"))
      ->LogEvent("fullads_end");

  helper->ShowRewardBannerAds(Note("banner"));
  plugin->Answer("bannerads_close");
  EXPECT_THAT(heard, ElementsAre("video done", "second video failed", "interstitial done"));
  EXPECT_EQ(log.Count("ad request failed to load: videoads_error_timeout"), 1);
  EXPECT_THAT(
      std::vector(plugin->calls.begin() + 3, plugin->calls.end()),
      ElementsAre(Pair("ShowRewardAds", ""), Pair("ShowRewardAds", ""), Pair("ShowIntertitialAds", ""),
                  Pair("ShowIntertitialAds", ""), Pair("ShowBannerAds", "")));
}

}  // namespace
