#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "framework/startup/GSystem.h"
#include "sdk/Sdk.h"
#include "sdk/analytics/Attribution.h"
#include "sdk/analytics/EngineAnalytics.h"
#include "sdk/analytics/EventJournal.h"
#include "sdk/analytics/SocialEvents.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/GameAnalyticEvents.h"
#include "services/analytics/SessionManager.h"
#include "services/analytics/TimeInAnalyticEvents.h"
#include "services/analytics/UserPropertiesTracker.h"
#include "support/EngineTest.h"
#include "support/Sound.h"
#include "support/game/SentEvents.h"

namespace {

using namespace testing;
using enum ANALYTIC_MODULE;
using SentEvents::Summaries;

class AnalyticsTest : public EngineTest {
 protected:
  static void StartAllServices() {
    SentEvents::StartCloud();
    Sdk::Get<SocialEvents>().Start();
    AnalyticService::Instance()->SetInitAttributionSuccess(true);
  }
  UserData& Profile() { return *NewObject().Add<GSystem>().userData; }
};

TEST_F(AnalyticsTest, EachModuleReachesItsServices) {
  StartAllServices();
  const std::map<char, std::string> journals{{'E', EngineAnalytics::kJournal},
                                             {'C', CloudAnalytics::kJournal},
                                             {'S', SocialEvents::kJournal},
                                             {'A', Attribution::kJournal}};
  const std::vector<std::string> routes{"ACES", "E", "C",   "A",   "ACES", "C",   "ACES", "CE",
                                        "AE",   "S", "ACE", "AES", "CES",  "CES", "AC",   "ACES"};
  for (int module = 0; module < std::ssize(routes); ++module) {
    const std::string name = std::to_string(module);
    AnalyticService::Send(name, nullptr, ANALYTIC_MODULE(module));
    std::string reached;
    for (const auto& [letter, journal] : journals)
      reached.append(SentEvents::Named(name, journal).size(), letter);
    EXPECT_EQ(reached, routes[module]) << module;
  }
}

TEST_F(AnalyticsTest, EachServiceConvertsNamesAndValuesItsOwnWay) {
  StartAllServices();
  AnalyticService::Send(
      "a b-c",
      {{"le vel", 5}, {"no", std::int64_t(7)}, {"time", 1.5f}, {"combo", true}, {"gone", {}}, {"to", CLOUD}},
      ALL);
  AnalyticService::Send("absent", nullptr, CLOUD_ATTRIBUTION);
  AnalyticService::Send("empty", {}, CLOUD_ATTRIBUTION);

  EXPECT_THAT(Summaries(), ElementsAre(R"(a_b_c(le_vel="5", no=7, time=1.5, combo="True", to="CLOUD"))",
                                       "absent()", "empty()"));
  EXPECT_THAT(Summaries(Attribution::kJournal),
              ElementsAre(R"(a b-c(le vel="5", no="7", time="1.5", combo="True", to="CLOUD"))",
                          R"(absent(test="test"))", "empty()"));
  EXPECT_THAT(Summaries(SocialEvents::kJournal), ElementsAre("a b-c()"));
  EXPECT_TRUE(log.Has("    { gone" + std::string(36, ' ') + ",  null" + std::string(56, ' ') + " },\n"));
  EXPECT_TRUE(log.Has("==========  Event name:    absent  ==========\nempty"));
}

TEST_F(AnalyticsTest, EventsAreDroppedUntilReadyAndWhileSwitchedOffUnlessStored) {
  AnalyticService& router = *AnalyticService::Instance();
  router.LogEvent("early", nullptr, ALL);
  for (const char* name : {"first", "second"}) router.StoreFailedEvent({name, {}, CLOUD});
  router.StoreFailedEvent({"ignored", {}, CLOUD_SECONDARY});
  StartAllServices();
  router.ReSendEventFailedCloudEventQueue();
  router.ReSendEventFailedCloudEventQueue();
  router.isEnableAnalytics = false;
  router.LogEvent("muted", nullptr, ALL);

  EXPECT_THAT(SentEvents::Names(), ElementsAre("first", "second"));
  EXPECT_THAT(SentEvents::Names(EngineAnalytics::kJournal), ElementsAre("early"));
  EXPECT_THAT(SentEvents::Names(SocialEvents::kJournal), IsEmpty());
  EXPECT_THAT(SentEvents::Names(Attribution::kJournal), IsEmpty());
  EXPECT_FALSE(log.Has("muted"));
}

TEST_F(AnalyticsTest, AFailedSendIsLoggedAndLosesOnlyThatEvent) {
  StartAllServices();
  const auto blocked = EventJournal::FileOf(Attribution::kJournal);
  std::filesystem::create_directories(blocked);
  AnalyticService::Send("lost", {{"a", 1}}, CLOUD_ATTRIBUTION);
  std::filesystem::remove(blocked);
  AnalyticService::Send("kept", {{"a", 1}}, CLOUD_ATTRIBUTION);

  EXPECT_THAT(log.errors, SizeIs(1));
  EXPECT_THAT(SentEvents::Names(), ElementsAre("lost", "kept"));
  EXPECT_THAT(SentEvents::Names(Attribution::kJournal), ElementsAre("kept"));
}

TEST_F(AnalyticsTest, TheEventFilesAreCappedAndKeepTheNewest) {
  const std::string large(EventJournal::kFileBytes / 4, 'x');
  for (int i = 0; i < 12; ++i) Sdk::Get<EngineAnalytics>().Record(std::to_string(i), {{"text", large}});

  std::size_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(dataFolder / "services"))
    bytes += file.file_size();
  EXPECT_LE(bytes, 2 * EventJournal::kFileBytes);
  EXPECT_THAT(SentEvents::Names(EngineAnalytics::kJournal), Contains("11"));
}

TEST_F(AnalyticsTest, BuildersKeepTheOrderAndTypesOfTheirParameters) {
  StartAllServices();
  UserData& profile = Profile();
  profile.curSessionData->songID = 42;
  const std::string fresh = GameAnalyticEvents::GetSongUniqueParam();
  profile.listSessionData = {std::make_shared<SessionData>(SessionData{.songID = 7}), profile.curSessionData};
  EXPECT_EQ(fresh + " " + GameAnalyticEvents::GetSongUniqueParam(), "new old");

  GameAnalyticEvents::LogSongStart("menu", "id", "Song", 3, 42, "pop", 1, "list", "easy", 2, "new");
  GameAnalyticEvents::LogSongAP("id", "Song", 1, std::nullopt, "pop", 1, 0.5f, "list");
  GameAnalyticEvents::LogShopItemUnlock("songlist", 1, 2, 3, "ads", "1/2");
  GameAnalyticEvents::LogLoadingResult(GameAnalyticConstants::LoadingType::initial_loading, "id", 2, "ok",
                                       "");
  GameAnalyticEvents::LogSongOfferOpen();
  GameAnalyticEvents::LogSongStart("menu", "id", "Song", 1, std::nullopt, "pop", 2, "list", "easy", 3, "old");
  GameAnalyticEvents::LogSongClick("menu", "id", "Song", 1, 42, "pop", "2", "list", "easy", "new", 3);
  GameAnalyticEvents::LogSongEnd("id", "Song", 42, 3, "pop", "2", 61.5f, "easy", true, 3, 10, 1, 2, 12, "old",
                                 3);
  GameAnalyticEvents::LogSongReplay("id", "Song", 42, 2, "hard", 3);
  GameAnalyticEvents::LogSongSearchSelect("abc", false, "");
  GameAnalyticEvents::LogOpenShop("songlist", 42, 5, 6);
  GameAnalyticEvents::LogRewardedVideoSuccess("Song", "revive");
  GameAnalyticEvents::LogLoadingResult(GameAnalyticConstants::LoadingType::song_select_loading, "id", 2,
                                       "fail", "E1");
  EXPECT_THAT(
      Summaries(),
      ElementsAre(
          R"(song_start(screen_id="menu", song_id="id", song_name="Song", type_song="pop", level=1, )"
          R"(item_source="list", song_difficulty="easy", placement="songlist", song_type="ADS", tab="", )"
          R"(song_session_count="2", unique="new", unlock="ad", no=42))",
          R"(song_ap(song_id="id", song_name="Song", type_song="pop", level="1", item_source="list", )"
          R"(response_time=0.5, unlock="default"))",
          R"(shop_item_unlock(place="songlist", song_id=1, blade_id_unlock=2, mc_id_unlock=3, )"
          R"(unlock_type="ads", unlock_progress="1/2"))",
          R"(loading_result(loading_type="initial_loading", song_id="id", time=2.0, )"
          R"(internet_status="Wifi", result="ok"))",
          "popup_suggest_appear()",
          R"(song_start(screen_id="menu", song_id="id", song_name="Song", type_song="pop", level=2, )"
          R"(item_source="list", song_difficulty="easy", placement="songlist", song_type="FREE", tab="", )"
          R"(song_session_count="3", unique="old", unlock="default"))",
          R"(song_click(screen_id="menu", song_id="id", song_name="Song", type_song="pop", level="2", )"
          R"(item_source="list", song_difficulty="easy", placement="songlist", song_type="FREE", tab="", )"
          R"(song_session_count="3", unique="new", unlock="default", no=42))",
          R"(song_end(song_id="id", song_name="Song", no="42", type_song="pop", song_difficulty="easy", )"
          R"(unlock="ad", level="2", time_play=61.5, placement="songlist", song_type="ADS", song_mode="none", )"
          R"(full_combo="True", star="3", tab="", count_hitline="10", count_miss="1", count_slash="2", )"
          R"(total_hitline="12", song_session_count="3", unique="old"))",
          R"(song_replay(song_id="id", song_name="Song", no="42", unlock="currency", level="1", tab="", )"
          R"(song_difficulty="hard", song_type="COIN", placement="songlist", song_session_count="3", )"
          R"(unique="old"))",
          R"(song_search_select(game_id="com.quendral.pulsecutter", location="songlistExplore", )"
          R"(text_input="abc", found_song="False", song_id=""))",
          R"(shop_open(place="songlist", song_id=42, blade_id_before=5, mc_id_before=6))",
          R"(rv_success(song_name="Song", song_type="rewarded_video", rv_type="revive"))",
          R"(loading_result(loading_type="song_select_loading", song_id="id", time=2.0, )"
          R"(internet_status="Wifi", result="fail", error_id="E1"))"));
  EXPECT_THAT(SentEvents::Names(Attribution::kJournal), ElementsAre("rv_success"));

  profile.timeFirstOpen = 0;
  profile.sumRV = 9;
  profile.sumIs = 3;
  GameAnalyticEvents::LogSumAdsEvent();
  EXPECT_EQ(SentEvents::Names().back(), "sum_ads_imp_12");
}

TEST_F(AnalyticsTest, TheAdSummaryIsConsideredOnceAfterThreeDays) {
  StartAllServices();
  UserData& profile = Profile();
  const int now = int(std::chrono::floor<std::chrono::seconds>(Time::LocalNow()).time_since_epoch().count());
  const auto check = [&](int age, int videos) {
    profile.timeFirstOpen = now - age;
    profile.sumRV = videos;
    profile.sumIs = 3;
    GameAnalyticEvents::LogSumAdsEvent();
  };
  check(259199, 20);
  check(259200, 4);
  check(259200, 20);
  EXPECT_THAT(Summaries(), IsEmpty());

  profile.isSumAdEventFired = false;
  check(259200, 5);
  EXPECT_THAT(Summaries(), ElementsAre(R"(sum_ads_imp_8(sum_rv="5", sum_is="3"))"));
  EXPECT_EQ(Summaries(Attribution::kJournal), Summaries());
  Restart();
  EXPECT_TRUE(Profile().isSumAdEventFired);
}

TEST_F(AnalyticsTest, TheSnapshotWithoutAnABTestSendsEverythingElse) {
  Profile().SetCurDiamond(12);
  GameAnalyticEvents::UpdateUserProperty();
  EXPECT_THAT(SentEvents::UserProperties(),
              AllOf(SizeIs(22), Not(Contains(Pair("ab", _))), Contains(Pair("total_diamond", "12")),
                    Contains(Pair("platform", "Android"))));
  EXPECT_TRUE(log.Has("error get abtestname"));
}

TEST_F(AnalyticsTest, AnAdIsTimedFromItsRequest) {
  SentEvents::StartCloud();
  auto& times = *TimeInAnalyticEvents::Instance();
  times.OnCallShowRv();
  times.OnCompleteRewardVideoAds();
  engine->Step(31.5);
  times.OnCompleteRewardVideoAds();
  times.LogTimeInShop(4, "songlist");
  times.enableTracking = false;
  times.LogTimeInMainMenu(1);
  EXPECT_THAT(Summaries(),
              ElementsAre(R"(time_in_rv(time="31.5"))", R"(time_in_shop(time="4", place="songlist"))"));
}

TEST_F(AnalyticsTest, UnsentCountsAreCarriedAndOnlyForegroundTimeIsSummed) {
  auto& tracker = NewObject().Add<UserPropertiesTracker>();
  for (int i = 0; i < 3; ++i) tracker.AddInterstitialClickCount();
  EXPECT_THAT(SentEvents::UserProperties(), IsEmpty());
  SentEvents::StartCloud();
  tracker.AddInterstitialClickCount();
  EXPECT_FALSE(tracker.SetProperty("unknown", 1));

  engine->Step(10);
  engine->SetPaused(true);
  engine->Step(1000);
  engine->SetPaused(false);
  engine->Step(20);
  engine->SetPaused(true);
  engine->SetPaused(false);
  options.virtualClock->SetCalendar(Time::LocalNow() - std::chrono::days(1));
  engine->Step(1);
  engine->SetPaused(true);
  engine->Step(1000);
  Restart();
  EXPECT_THAT(SentEvents::UserProperties(),
              ElementsAre(Pair("fullads_click", "4"), Pair("total_time", "30")));
  EXPECT_EQ(Preferences::GetFloat("total_time"), 30);
}

TEST_F(AnalyticsTest, AListeningSessionReportsEachThresholdOnceCountedFromItsStart) {
  auto& source = NewObject().Add<AudioSource>();
  source.SetClip(Tone(440, 9));
  auto& sessions = NewObject().Add<SessionManager>();
  sessions.thresholds = {2, 3, 4};
  sessions.activeTracking = false;
  sessions.NewSession(source, "6", "local://other", "Untracked", 0);
  sessions.activeTracking = true;
  sessions.SessionStart();
  sessions.NewSession(source, "7", "local://song", "Two words", 1.2345f);
  source.Play();
  const auto hitsAt = [&](float position) {
    source.Seek(position);
    Frames();
    return SentEvents::All().size();
  };
  EXPECT_THAT((std::vector{hitsAt(3), hitsAt(3.3f), hitsAt(8), hitsAt(8), hitsAt(8)}),
              ElementsAre(0, 1, 2, 3, 3));
  const SentEvent last = SentEvents::All().back();
  EXPECT_THAT(last.Summary(),
              EndsWith(R"(playback_start_offset="1234", song_name="Two words", threshold_level="4000"))"));
  EXPECT_THAT(last.Text("playback_position"), StartsWith("801"));
}

TEST_F(AnalyticsTest, ASessionReportsStartPauseResumeAndStopWithTheirReasonsUnderOneId) {
  auto& source = NewObject().Add<AudioSource>();
  auto& sessions = NewObject().Add<SessionManager>();
  sessions.SessionStart();
  sessions.SessionStop("before any session");
  EXPECT_THAT(SentEvents::All(), IsEmpty());

  sessions.NewSession(source, "7", "local://song", "Song", 0);
  sessions.SessionStart();
  sessions.SessionPause("paused");
  sessions.SessionResume("resumed");
  sessions.SessionStop("ended");
  std::vector<std::string> names, reasons;
  std::set<std::string> ids;
  for (const SentEvent& event : SentEvents::All()) {
    names.push_back(event.name);
    ids.insert(event.Text("playback_session_GUID"));
    for (const char* reason : {"start_type", "pause_reason", "resume_reason", "end_reason"})
      if (!event.Text(reason).empty()) reasons.push_back(event.Text(reason));
  }
  EXPECT_THAT(names, ElementsAre("content_playback_session_start", "content_playback_session_pause",
                                 "content_playback_session_resume", "content_playback_session_end"));
  EXPECT_THAT(reasons, ElementsAre("song_start_first", "paused", "resumed", "ended"));
  ASSERT_EQ(ids.size(), 1);
  EXPECT_THAT(*ids.begin(), MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
}

}  // namespace
