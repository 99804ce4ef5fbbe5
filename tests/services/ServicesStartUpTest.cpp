/*
 * Starts the services in a scene built for the test and checks what they make of good, bad and
 * absent answers. Build writes the settings asset, connects the fetch listener and creates the
 * scene; Launch restarts the engine first and runs some frames afterwards; LaunchWithDocument also
 * puts a configuration on the loopback server. Results arrive in `fetches` or are read from the
 * service singletons. The data and asset folders outlast a restart, so a test can see what one
 * launch leaves for the next, while changes to `options` count from the next Restart.
 */
#include <thread>

#include "engine/core/Time.h"
#include "engine/device/Files.h"
#include "engine/net/Web.h"
#include "framework/startup/GSystem.h"
#include "framework/startup/GameInitialManager.h"
#include "framework/startup/MenuScene.h"
#include "scenes/ServicesRig.h"
#include "sdk/Sdk.h"
#include "sdk/analytics/Attribution.h"
#include "sdk/cloud/LocalCountry.h"
#include "services/abtest/ABTestManagerBase.h"
#include "services/abtest/LocationService.h"
#include "services/ads/AdHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/remoteconfig/CloudServicesManager.h"
#include "services/remoteconfig/RemoteConfigHandler.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/game/FixedScore.h"
#include "support/game/SentEvents.h"

namespace {

using namespace RUverevave::ABTest;
using namespace testing;

class ServicesStartUpTest : public EngineTest {
 protected:
  // Settings and listener come before the scene, so the components find both from the start. No
  // frame is run here, which lets a test look at the state before the first fetch has ended.
  void Build(const JsonValue& settings = JsonValue::Object{}) {
    WriteAsset(GameInitialManager::kShippedSettings, settings.Text());
    fetches.clear();
    // Connected anew by each Build. Tests that launch several times still expect one entry per
    // fetch, so they rely on Restart dropping the earlier connection.
    CloudServicesManager::onRemoteConfigFetchComplete().Connect(*this, [this](bool succeeded) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      fetches.push_back(succeeded);
    });
    Scene::Current().Build([](Scene& scene) {
      SceneObject& system = scene.AddObject("GSystem");
      system.Add<GSystem>();
      system.Add<GameInitialManager>();
      system.Add<MenuScene>();
      BuildServices(scene);
    });
  }
  // 0.2 s are 12 frames of 1/60 s, within which the tests expect the first fetch to have ended.
  void Launch(const JsonValue& settings = JsonValue::Object{}) {
    Restart();
    Build(settings);
    Wait(0.2);
  }
  void LaunchWithDocument(const std::string& body, int status = 200) {
    server.Answer("/config", body, status);
    Launch(JsonValue::Object{{"remote_config_url", server.Url("/config")}});
  }
  static ABTestManagerBase& Tests() { return *ABTestManagerBase::Instance(); }
  static CloudServicesManager& Cloud() { return *CloudServicesManager::Instance(); }
  static int BladeOffers() { return RemoteConfigHandler::Instance()->configs().bladeOfferCount; }

  const std::thread::id mainThread = std::this_thread::get_id();
  LoopbackServer server;
  std::vector<bool> fetches;
};

TEST_F(ServicesStartUpTest, TheShippedDocumentPlacesEveryPlayerByAFixedFrameAndForGood) {
  Build();
  EXPECT_GT(BladeOffers(), 0);
  ASSERT_TRUE(RunUntil([] { return Tests().init; }));
  EXPECT_EQ(Time::Frame(), 5);
  EXPECT_EQ(Tests().GetABTestOption(ABTestName::ABTEST_DAILYREWARD), ABTestOption::ABTEST_DAILYREWARD::ON);
  const int offer = Tests().GetABTestOption(ABTestName::ABTEST_SONG_OFFER);
  EXPECT_GE(offer, 0);
  UserData& profile = *GSystem::instance()->userData;
  profile.CheckVibration();
  EXPECT_TRUE(profile.vibrationOn);
  EXPECT_EQ(profile.countryCode, "US");

  // Another seed could draw another offer, so the equal offer below shows that the first placement
  // was kept in the data folder.
  options.seed = 2;
  Launch();
  Scene::Current().RegisterScene("MainGame", BuildServices);
  Scene::Current().LoadNow("MainGame");
  EXPECT_THAT(Scene::Current().FindAll<AnalyticService>(), SizeIs(1));
  EXPECT_EQ(Tests().GetABTestOption(ABTestName::ABTEST_SONG_OFFER), offer);
  EXPECT_THAT(SentEvents::Names(),
              ElementsAre("log_test_event", StartsWith("ABTEST_SONG_OFFER_"), "log_test_event"));
}

TEST_F(ServicesStartUpTest, FetchedValuesLieOverTheDefaultsAndBadRecordsKeepTheShippedOnes) {
  // `wide` is 2^32 + 2, which narrows to the int 2; `word` is no number, so the caller's 7 comes
  // back. `delayBeforeFirstInterstitial` is absent and yields the default 60, not the caller's 0.
  // The unreadable DiamondBonus leaves that record as shipped, while the other two are taken over.
  LaunchWithDocument(R"({"delayBetweenInterstitial": 7, "wide": 4294967298, "on": true, "word": "x",
                         "androidConfig": {"bladeOfferCount": 9}, "DiamondBonus": "{broken",
                         "gameOptions": {"high": {"target_dpi": 2}}})");
  EXPECT_THAT(fetches, ElementsAre(true));
  EXPECT_EQ(Cloud().GetIntValueRemoteConfig("delayBetweenInterstitial", 0), 7);
  EXPECT_EQ(Cloud().GetIntValueRemoteConfig("delayBeforeFirstInterstitial", 0), 60);
  EXPECT_EQ(Cloud().GetIntValueRemoteConfig("wide", 0), 2);
  EXPECT_EQ(Cloud().GetIntValueRemoteConfig("word", 7), 7);
  EXPECT_TRUE(Cloud().GetBoolValueRemoteConfig("on", false));
  const auto& handler = *RemoteConfigHandler::Instance();
  EXPECT_EQ(BladeOffers(), 9);
  EXPECT_FALSE(handler.configs().enable_rating_with_feedback);
  EXPECT_EQ(handler.gameOptions.high.target_dpi, 2);
  EXPECT_GT(handler.GetDiamondBonus().three_star, 0);

  // With an expiry of 1, a fetch about 3000 s after the launch sends no request and one at about
  // 3700 s does, which fits an expiry counted in hours. Both report success, hence three entries
  // in `fetches`.
  Cloud().remoteConfigFetchTimeExpire = 1;
  for (const auto& [seconds, requests] : {std::pair{3000, 1}, {700, 2}}) {
    engine->Step(seconds);
    Cloud().FetchRemoteDataData(true);
    Wait(0.1);
    EXPECT_EQ(server.Count("/config"), requests);
  }
  EXPECT_THAT(fetches, ElementsAre(true, true, true));
}

TEST_F(ServicesStartUpTest, AFetchReloadsEachOfTheThreeRecords) {
  LaunchWithDocument(R"({"androidConfig": {"bladeOfferCount": 9}, "gameOptions": {"high": {"target_dpi": 2}},
                         "DiamondBonus": {"easy": {"three_star": 77}, "hard": {"full_combo": 88}}})");
  const auto& handler = *RemoteConfigHandler::Instance();
  EXPECT_EQ(BladeOffers(), 9);
  EXPECT_EQ(handler.gameOptions.high.target_dpi, 2);
  EXPECT_EQ(handler.GetDiamondBonus().three_star, 77);
  EXPECT_EQ(handler.diamondBonus.hard.full_combo, 88);
}

TEST_F(ServicesStartUpTest, EachDeviceTierTakesTheQualitySettingsOfItsOwnTier) {
  // A different target_dpi per tier shows which one was taken. A score of 300 means `very_high` on
  // Android, but `unknow` on iOS.
  LaunchWithDocument(R"({"gameOptions": {"very_low": {"target_dpi": 1}, "low": {"target_dpi": 2},
                                         "mid": {"target_dpi": 3}, "high": {"target_dpi": 4},
                                         "very_high": {"target_dpi": 5}, "unknow": {"target_dpi": 6}}})");
  const struct {
    const char* tier;
    Platform platform;
    float score, dpi;
  } cases[] = {{"very low", Platform::Android, 100, 1},  {"low", Platform::Android, 130, 2},
               {"mid", Platform::Android, 160, 3},       {"high", Platform::Android, 200, 4},
               {"very high", Platform::Android, 300, 5}, {"unknown", Platform::IOS, 300, 6}};
  for (const auto& test : cases) {
    Device::Current().platform = test.platform;
    FixedScore::Install(test.score);
    EXPECT_EQ(RemoteConfigHandler::Instance()->GetQualityConfigs().target_dpi, test.dpi) << test.tier;
  }
}

TEST_F(ServicesStartUpTest, TheAdPacingIsReadAtEachFetchUpToABadValue) {
  const auto pacing = [] {
    const AdHelper& ads = *AdHelper::Instance();
    return std::vector{ads.delayBeforeFirstInterstitial, ads.delayBetweenInterstitial,
                       ads.delayBetweenRewardedVieoAndInterstitial, ads.maxSessionBetweenInterstitial};
  };
  // A failed fetch still sets the pacing, here from the defaults 60, 45, 45 and 3.
  LaunchWithDocument("{}", 500);
  EXPECT_THAT(fetches, ElementsAre(false));
  EXPECT_THAT(pacing(), ElementsAre(60, 45, 45, 3));

  Restart();
  Build();
  EXPECT_THAT(pacing(), ElementsAre(20, 20, 15, 3)) << "before the first fetch";
  // Starting from 20, 20, 15 and 3, the read takes the default 60, then 7, and stops at "soon":
  // the third value stays 15, and the 5 given for the fourth is not reached, so it stays 3.
  LaunchWithDocument(R"({"delayBetweenInterstitial": 7, "delayBetweenRewardedVieoAndInterstitial": "soon",
                         "maxSessionBetweenInterstitial": 5})");
  EXPECT_THAT(pacing(), ElementsAre(60, 7, 15, 3));
}

TEST_F(ServicesStartUpTest, AFailedFetchLoadsTheFallbacksAndKeepsTheLastActiveValues) {
  WriteAsset("Config/RemoteConfig/androidConfig.json", R"({"bladeOfferCount": 5})");
  // The `unknow` tier applies on iOS, so this flag shows as a frame rate of 30 once the fallback
  // is loaded.
  WriteAsset("Config/Old/RemoteConfig/gameOptions.json",
             R"({"unknow": {"aggressive_optimize_veryLow": true}})");
  options.device.platform = Platform::IOS;
  LaunchWithDocument(R"({"kept": 1, "androidConfig": {"bladeOfferCount": 9}})");
  EXPECT_EQ(engine->targetFrameRate, 60);

  // An error status, an empty body and JSON that is not an object all count as failed. The record
  // then comes from the fallback file (5, not the fetched 9), yet `kept` still gives the 1 from
  // the successful launch, and the A/B placement goes ahead.
  for (const auto& [body, status] : {std::pair{"{}", 500}, {"", 200}, {"[]", 200}}) {
    LaunchWithDocument(body, status);
    EXPECT_THAT(fetches, ElementsAre(false));
    EXPECT_EQ(BladeOffers(), 5);
    EXPECT_EQ(engine->targetFrameRate, 30);
    EXPECT_EQ(Cloud().GetIntValueRemoteConfig("kept", 0), 1);
    EXPECT_TRUE(Tests().init);
  }
}

TEST_F(ServicesStartUpTest, AnUnavailableCloudStartsNothing) {
  struct Disabled : CloudAnalytics {
    void CheckAvailability(std::function<void(CloudAvailability)> onChecked) override {
      Worker::Run([onChecked] { onChecked(CloudAvailability::Disabled); });
    }
    void StartCollecting() override { ADD_FAILURE(); }
    Result<> Record(const std::string&, const EventParameters&) override { return {}; }
    void SetProperty(const std::string&, const std::string&) override { ADD_FAILURE(); }
  };
  Sdk::Install<CloudAnalytics, Disabled>();
  // Build and not Launch, whose restart would replace the engine that Disabled was just installed
  // in.
  Build();
  Wait(0.2);
  EXPECT_THAT(fetches, IsEmpty());
  EXPECT_FALSE(Tests().init);
  EXPECT_THAT(log.errors, Contains("Could not resolve all Cloud dependencies: Disabled"));
}

TEST_F(ServicesStartUpTest, AttributionStartsOnlyWhenSwitchedOnAndNoKeyReachesAFile) {
  Launch(JsonValue::Object{{"is_attribution_active", false}});
  EXPECT_THAT(SentEvents::All(Attribution::kJournal), IsEmpty());

  // Both keys contain MARKER, so one search finds either. The settings that hold them lie in the
  // asset folder, outside the data folder searched below.
  Launch(JsonValue::Object{{"ad_network_android_key", "MARKER1"}, {"attribution_dev_key", "MARKER2"}});
  AnalyticService::LogZavoServices();
  // The count is 1 although this is the second launch, because the first ran with attribution off.
  EXPECT_THAT(SentEvents::Summaries(Attribution::kJournal), ElementsAre(R"(af_open_session(af_count="1"))"));
  EXPECT_THAT(SentEvents::UserProperties()["appsflyer_id"], Not(IsEmpty()));
  EXPECT_THAT(SentEvents::Named("zavo_service_id").at(0).Summary(), HasSubstr(R"(ironsourceID="")"));
  EXPECT_TRUE(log.Has("didReceiveConversionData"));
  for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
    if (file.is_regular_file()) EXPECT_EQ(ReadFile(file.path())->find("MARKER"), std::string::npos) << file;
  }
}

TEST_F(ServicesStartUpTest, APushMessageIsDeliveredOnce) {
  // One message for two launches: the log is kept across Restart, so a second delivery would raise
  // the counts to 2.
  ASSERT_TRUE(WriteFile(dataFolder / "services/inbox.jsonl", R"({"title": "Hi", "data": {"song": "3"}})"));
  Launch();
  Launch();
  EXPECT_EQ(log.Count("title: Hi"), 1);
  EXPECT_EQ(log.Count("  song: 3"), 1);
}

TEST_F(ServicesStartUpTest, TheCountryIsTheServersOrElseTheLanguages) {
  options.device.language = "Greek";
  server.Handle("/good", LocalCountry::Handler("pt_BR.UTF-8"));
  server.Handle("/none", LocalCountry::Handler("C"));
  server.Answer("/error", R"({"location":{"country":"BR"}})", 503);
  server.Answer("/empty", "");
  server.Stall("/silent");
  for (const std::string path : {"/good", "/none", "/error", "/empty", "/silent"}) {
    Restart();
    // Lets the request to the stalled path give up within the 2.1 s allowed below. It is set after
    // Restart, so that it reaches the new engine.
    if (path == "/silent") Web::Current().patience = {};
    auto& location = NewObject().Add<LocationService>();
    location.serverURL = server.Url();
    location.functionName = path;
    std::string told;
    location.GetLocation([&](const std::string& country) { told = country; });
    ASSERT_TRUE(RunUntil([&] { return location.isInit && !told.empty(); }, 2.1)) << path;
    // The locale pt_BR.UTF-8 yields BR. The other paths fall back to JR for the language Greek,
    // while the callback is told "error"; for /error the status 503 outweighs a body that names a
    // country.
    EXPECT_EQ(location.GetCountryCode(), path == "/good" ? "BR" : "JR") << path;
    EXPECT_EQ(told, path == "/good" ? "BR" : "error") << path;
  }
}

TEST_F(ServicesStartUpTest, FreeRunningThreadsHandTheirResultsToTheMainThread) {
  Worker::Current().SetLockStep(false);
  Build();
  // Game time stands still, so that no time-out can overtake a slow worker.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!Tests().init && std::chrono::steady_clock::now() < giveUp) {
    engine->Step(0);
    AnalyticService::Send("meanwhile");
    Cloud().GetIntValueRemoteConfig("delayBetweenInterstitial", 0);
    LocationService::Instance()->GetCountryCode();
  }
  EXPECT_THAT(fetches, ElementsAre(true));
  EXPECT_EQ(Tests().countryCode, "US");
  EXPECT_GE(Tests().GetABTestOption(ABTestName::ABTEST_SONG_OFFER), 0);
}

TEST_F(ServicesStartUpTest, BusyThreadsSurviveTheEndOfTheirComponentsAndOfTheEngine) {
  for (int round = 0; round < 10; ++round) {
    Restart();
    Worker::Current().SetLockStep(false);
    Build();
    // Rounds 0 and 1 run 1 frame, rounds 8 and 9 run 5. Each length is thus cut off in two ways:
    // in even rounds by the next Restart, in odd ones by destroying the services while the engine
    // runs on for 2 frames.
    Frames(round / 2 + 1);
    if (round % 2 == 0) continue;
    Scene::Current().Find("Services")->DestroyNow();
    Frames(2);
  }
  Launch();
  EXPECT_THAT(fetches, ElementsAre(true));
}

}  // namespace
