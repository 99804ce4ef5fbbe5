/*
 * Tests the content client against a loopback server that plays the configuration host, the
 * fallback host and the report service. A test sets the server's answers, initialises the client,
 * lets frames or seconds pass, and then compares what the callbacks said, what the server was
 * asked and what was stored. Callbacks for success and failure write to one list, so their order
 * is checked too. Restart stands for a new launch over the same stored files and preferences.
 */
#include "catalogue/contentservice/QCMSDK.h"
#include "catalogue/contentservice/Share.h"
#include "catalogue/contentservice/Utilities.h"
#include "engine/core/Encoding.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "engine/device/Resources.h"
#include "engine/net/Web.h"
#include "sdk/analytics/EventJournal.h"
#include "sdk/content/LocalContentService.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using namespace Quendral::QCM;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The key given to Initialize is a folder in this path, so an answer set here is found only by a
// client with that key.
constexpr const char* kConfigPath = "/QCS/Config/v1/s3cret/QCM_Config.json";

class ContentServiceTest : public EngineTest {
 protected:
  ContentServiceTest() {
    // All three addresses lead to the one server, and their paths tell the hosts apart: files
    // asked under /spare/ went to the fallback host.
    const JsonValue settings = JsonValue::Object{{"HOST", server.Url("/QCS/Config/")},
                                                 {"GOOGLE_FILE", server.Url("/spare/")},
                                                 {"URL_API_REQUEST", server.Url("/initEvent")}};
    WriteAsset("settings/content-service.json", settings.Text());
  }

  static QCMSDK& Client() { return *QCMSDK::Instance(); }
  static std::filesystem::path Stored(const char* name) {
    return Device::Current().PersistentFolder() / name;
  }

  /// Songs "1" and "2", with the note files `first` and "2.bin".
  static std::string Config(const std::string& link, const std::string& first = "1.bin") {
    return ToJson(InitConfig{.bundle_id = "app",
                             .link = link,
                             .data = {{"1", "", {{".mp3", "1.mp3", "m1"}, {".bin", first, "n1"}}},
                                      {"2", "", {{".bin", "2.bin", "n2"}}}}});
  }
  // Success is heard as the bundle id, "app" in most configurations here, and failure as its
  // message.
  void Initialize() {
    Client().Initialize("s3cret", Note(),
                        [this](const InitConfig& config) { heard.push_back(config.bundle_id); });
  }
  // Clears the list after the configuration has been handled, so a test hears only what it causes
  // itself. An unusable configuration leaves the client without one.
  void StartWith(const std::string& config) {
    server.Answer(kConfigPath, config);
    Initialize();
    Frames(5);
    heard.clear();
  }
  QCMSDK::FailListener Note() {
    return [this](const std::string& message) { heard.push_back(message); };
  }
  QCMSDK::FileListener Take() {
    return
        [this](const ExtraInfoDownload& download, const std::string&) { heard.push_back(download.bytes()); };
  }
  // Leaves out the configuration and the posted reports, so a test can list exactly the media
  // requests, repeats included.
  std::vector<std::string> FilesAsked() const {
    std::vector<std::string> paths;
    for (const auto& request : server.Requests()) {
      if (request.method == "GET" && request.path != kConfigPath) paths.push_back(request.path);
    }
    return paths;
  }
  // A report is posted as a form with one field: the first five characters, "data=", are cut off
  // before the rest is unescaped and parsed. A body that is not JSON would break the dereference.
  std::vector<JsonValue> Reports() const {
    std::vector<JsonValue> reports;
    for (const auto& request : server.Requests()) {
      if (request.method == "POST")
        reports.push_back(*JsonValue::Parse(Encoding::UnescapeUrl(request.body.substr(5))));
    }
    return reports;
  }

  LoopbackServer server;
  std::vector<std::string> heard;
};

TEST_F(ContentServiceTest, TheStandInServesOverHttpAndASecondRunNeedsOnlyA304) {
  server.Handle("/QCS/", LocalContentService::Handler(server.Url()));
  const std::string notes = *Resources::Read("services/content/media/1001.bin");
  // Run 0 stores the configuration and the notes. Run 1 is told that nothing changed and takes
  // both from its copies, so the log line is counted 0 times and then once.
  for (int run = 0; run < 2; ++run) {
    heard.clear();
    Initialize();
    // Asked for before any frame has passed, so the request has to wait for the configuration.
    Client().GetFileMidi("1001", Note(), Take());
    Wait(1.2);
    EXPECT_EQ(heard.back(), notes);
    EXPECT_EQ(log.Count("Config not update due to no changes"), run);
    Restart();
  }
  // One request over both runs shows that the second took the notes from the stored file.
  EXPECT_THAT(FilesAsked(), ElementsAre("/QCS/media/1001.bin"));
  // The last request is the second run's question for the configuration, as no file was fetched
  // after it.
  EXPECT_EQ(server.Requests().back().Header("Cookie"), "bundleID=com.quendral.pulsecutter");
  EXPECT_THAT(Reports(), IsEmpty());

  // Without its copy the client must not be told "not modified".
  std::filesystem::remove(Stored("QCM_Config.json"));
  Initialize();
  Frames(5);
  EXPECT_TRUE(Client().CheckFileConfig());
}

TEST_F(ContentServiceTest, ACutOffBodyIsTriedTwiceThenTwiceOnTheFallbackHostAndNeverKept) {
  StartWith(Config(server.Url("/media/")));
  server.CutOff("/media/1.bin", "a whole note file");
  Client().GetFileMidi("1", Note(), Take());
  Wait(0.5);
  // Four attempts lead to a single message to the caller.
  EXPECT_THAT(FilesAsked(), ElementsAre("/media/1.bin", "/media/1.bin", "/spare/1.bin", "/spare/1.bin"));
  EXPECT_THAT(heard, ElementsAre("Failed to download midi file, request timed out."));
  // The part that did arrive must not be stored, or a later request would take it for the whole
  // file.
  EXPECT_FALSE(exists(Stored("1.bin")));
}

TEST_F(ContentServiceTest, AStalledAnswerTimesOutAndTheFallbackHostDelivers) {
  StartWith(Config(server.Url("/media/")));
  server.Stall("/media/1.mp3");
  server.Answer("/spare/1.mp3", "music");
  Web::Current().patience = std::chrono::milliseconds(100);
  Client().GetFileMp3("1", Note(), Take());
  // Nothing is heard at 9.9 seconds and the music is there by 10.4, so the stalled attempt was
  // given up at about ten.
  Wait(9.9);
  EXPECT_THAT(heard, IsEmpty());
  Web::Current().patience = std::chrono::seconds(1);
  Wait(0.5);
  EXPECT_THAT(heard, ElementsAre("music"));
  EXPECT_EQ(*ReadFile(Stored("1.mp3")), "music");
}

TEST_F(ContentServiceTest, TheCallerSeesTheDownloadGrowAndNothingOfAStoredFile) {
  StartWith(Config(server.Url("/media/")));
  std::vector<float> shares;
  Client().OnEventPercentDownload = [&](float share) { shares.push_back(share); };
  Web::Current().patience = {};
  server.Hold("/media/1.mp3", std::string(1000, 'x'));
  Client().GetFileMp3("1", Note(), Take());
  // The server sends half of the 1,000 bytes and holds the rest, so a share of exactly 0.5 must be
  // seen before the release.
  ASSERT_TRUE(RunUntil([&] { return !shares.empty() && shares.back() == 0.5f; }, 4));
  server.Release();
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 4));
  EXPECT_EQ(heard, std::vector{std::string(1000, 'x')});
  EXPECT_TRUE(std::ranges::is_sorted(shares));
  EXPECT_GT(shares.front(), 0);
  EXPECT_LE(shares.back(), 1);

  shares.clear();
  Client().GetFileMp3("1", Note(), Take());
  Frames(5);
  EXPECT_EQ(heard.size(), 2u);
  // Two deliveries but one request: the second came from the stored file.
  EXPECT_THAT(FilesAsked(), ElementsAre("/media/1.mp3"));
}

TEST_F(ContentServiceTest, AFileAskedForBeforeTheConfigurationHasTenSecondsOnceItCame) {
  // The empty answer leaves the client without a configuration, and the good one set next is there
  // for its following attempt.
  StartWith("");
  server.Answer(kConfigPath, Config(server.Url("/media/")));
  server.Stall("/media/1.bin");
  Web::Current().patience = std::chrono::milliseconds(100);
  Client().GetFileMidi("1", Note(), Take());
  // The configuration arrives about a second in, and the ten seconds count from then: the failure
  // falls between 10.9 and 11.1 seconds, not at ten.
  Wait(10.9);
  EXPECT_THAT(heard, ElementsAre("app"));
  Wait(0.2);
  EXPECT_THAT(heard, ElementsAre("app", "Failed to download midi file, request timed out."));
  // Long enough for every remaining attempt of the downloader to end, which must not report the
  // failure again.
  Wait(115);
  EXPECT_EQ(heard.size(), 2u) << "the downloader's own end comes too late";
  EXPECT_EQ(log.Count("Trigger SendEventGetMidiFail"), 1);
}

TEST_F(ContentServiceTest, WithoutAKeyEveryRequestFailsAtOnceAndNothingStarts) {
  server.Answer(kConfigPath, Config(""));
  Client().Initialize("", Note(), {});
  Client().GetFileMp3("1", Note(), Take());
  Client().GetFileMidi("1", Note(), Take());
  // With no fail listener the request must fail silently, so three messages come from four calls.
  Client().GetFileMidi("1", {}, Take());
  const std::string message = "QCM Key not init properly, please check your QCM Key in Initialize function.";
  EXPECT_THAT(heard, ElementsAre(message, message, message));
  EXPECT_EQ(Client().GetRandomSong(), "");
  // Outlasts the fifteen seconds after which a started configuration request reports a time-out.
  Wait(16);
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(ContentServiceTest, ALocalCopyAnswersAtOnceAndANewerConfigurationComesQuietly) {
  StartWith(Config("first"));
  Restart();
  const InitConfig newer{.bundle_id = "app", .link = "second", .data = {{"3", "Three", {}}}};
  server.Answer(kConfigPath, ToJson(newer));
  Initialize();
  // No frame has passed yet, so this answer can only come from the stored copy, and the link is
  // still the old one.
  EXPECT_THAT(heard, ElementsAre("app"));
  EXPECT_EQ(Share::GetConfigLink(), "first");
  Frames(5);
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(Share::GetConfigLink(), "second");
  // Song "1" can still be looked up after the newer configuration has dropped it, but a random
  // song is chosen only from the newer list.
  EXPECT_TRUE(Share::GetCrossElementSong("1") && Share::GetCrossElementSong("3"));
  EXPECT_EQ(Client().GetRandomSong(), "3");
  EXPECT_EQ(Share::DictionaryToString({{"3", newer.data[0]}}), "{3 : " + ToJson(newer.data[0]) + "}");
}

TEST_F(ContentServiceTest, OnlyTheFirstAttemptIsConditionalAndTheLastTwoGoToTheFallbackHost) {
  // The configuration is set directly, so the downloader knows which part of an address to replace
  // by the fallback host without a request of its own.
  Share::SetInHouseQcmInitConfig({.bundle_id = "app", .link = server.Url("/media/")});
  Preferences::SetString("Last-Modified", "Mon, 01 Jan 2024 00:00:00 GMT");
  server.Answer("/media/x", "", 500);
  // The fallback host fails once and then delivers, so attempts 0 and 1 fail on the first host, 2
  // fails on the fallback and 3 succeeds there.
  int spareAsked = 0;
  server.Handle("/spare/x", [&](const ServedRequest&) {
    return ++spareAsked == 1 ? WebResponse{.status = 500}
                             : WebResponse{.body = "x", .headers = {{"Last-Modified", "later"}}};
  });
  std::vector<std::pair<int, std::string>> failures;
  std::optional<int> succeededAt;
  DownloadFileUtil::Instance()->OnDownloadFile(
      server.Url("/media/x"), [&](const ExtraInfoDownload* download) { succeededAt = download->retryTime; },
      [&](const std::string&, int attempt, const std::string& url) { failures.emplace_back(attempt, url); },
      {}, 5, 3, DownloadFileUtil::TypeCacheHeader::Cache);
  Wait(0.5);
  EXPECT_THAT(failures,
              ElementsAre(std::pair(0, server.Url("/media/x")), std::pair(1, server.Url("/media/x")),
                          std::pair(2, server.Url("/spare/x"))));
  EXPECT_EQ(succeededAt, 3);
  std::vector<std::string> conditions;
  for (const auto& request : server.Requests()) conditions.push_back(request.Header("If-Modified-Since"));
  // A repeated condition could bring "not modified" in place of the body that the earlier attempt
  // failed to deliver.
  EXPECT_THAT(conditions, ElementsAre("Mon, 01 Jan 2024 00:00:00 GMT", "", "", ""));
  // The "later" of the fallback host's answer must not replace the stored date.
  EXPECT_EQ(Preferences::GetString("Last-Modified"), "Mon, 01 Jan 2024 00:00:00 GMT");
}

TEST_F(ContentServiceTest, ANegativeTimeOutIsASecondAndALaterRequestForAnAddressTakesItsAnswer) {
  server.Stall("/slow");
  Web::Current().patience = std::chrono::milliseconds(100);
  std::vector<std::string> results;
  const auto note = [&](const char* who) {
    return [&results, who](const ExtraInfoDownload* download) {
      // The success callback also ends a failed download, with a null pointer, so a caller has to
      // check it.
      results.push_back(who + std::string(download ? ":" + download->text() : ":none"));
    };
  };
  auto& downloader = *DownloadFileUtil::Instance();
  downloader.OnDownloadFile(server.Url("/slow"), note("slow"), {}, {}, -5, 0,
                            DownloadFileUtil::TypeCacheHeader::Not_Cache);
  // With -5 taken as one second and no retries, nothing is heard at 0.9 seconds and the null
  // result is there at 1.1.
  Wait(0.9);
  EXPECT_THAT(results, IsEmpty());
  Wait(0.2);
  EXPECT_THAT(results, ElementsAre("slow:none"));

  server.Answer("/same", "body");
  // Both requests are made before a frame passes, so the second finds the first still under way
  // and takes its place; "first" hears nothing at all.
  for (const char* who : {"first", "second"}) {
    downloader.OnDownloadFile(server.Url("/same"), note(who), {}, {}, 5, 3,
                              DownloadFileUtil::TypeCacheHeader::Not_Cache);
  }
  Wait(0.5);
  EXPECT_THAT(results, ElementsAre("slow:none", "second:body"));
}

TEST_F(ContentServiceTest, AFailedConfigurationIsNoSuccessReplacesNoCopyAndShowsNoKey) {
  // A page that is not JSON counts as a failure even with status 200. It repeats the key, so a log
  // line quoting the answer would be caught below.
  for (const int status : {500, 200}) {
    heard.clear();
    server.Answer(kConfigPath, "<html>no s3cret here", status);
    Initialize();
    Wait(0.5);
    EXPECT_THAT(heard, ElementsAre("Can't parse config data."));
  }
  EXPECT_FALSE(log.Has("QCM Init Success"));
  EXPECT_FALSE(log.Has("s3cret"));

  StartWith(Config("first"));
  Restart();
  // Valid JSON is not enough: an array and an object without fields are both turned down, and the
  // stored copy stays byte for byte.
  StartWith("[1, 2]");
  Restart();
  StartWith("{}");
  EXPECT_EQ(Share::GetConfigLink(), "first");
  EXPECT_EQ(*ReadFile(Stored("QCM_Config.json")), Config("first"));
}

TEST_F(ContentServiceTest, AnEmptyAnswerWithoutACopyLeavesItToTheWatchdog) {
  StartWith("");
  Client().GetFileMp3("1", Note(), Take());
  // The server goes on answering with nothing, so the file request fails first and the watchdog
  // speaks at fifteen seconds.
  Wait(15.1);
  EXPECT_THAT(heard, ElementsAre("Can't get mp3 file, missing config information.",
                                 "Request config file timed out."));
}

TEST_F(ContentServiceTest, TheResultOfASupersededRequestIsDropped) {
  StartWith(Config(server.Url("/media/")));
  server.Answer("/media/1.bin", "one");
  // Song "2" is only on the fallback host, so its notes come after two failed attempts. The answer
  // for song "1" has time to arrive first and must still be dropped.
  server.Answer("/spare/2.bin", "two");
  Client().GetFileMidi("1", Note(), Take());
  Client().GetFileMidi("2", Note(), Take());
  Wait(0.5);
  EXPECT_THAT(heard, ElementsAre("two"));
}

TEST_F(ContentServiceTest, AnAddressFromTheServerReachesNoLocalFile) {
  const std::string shipped = Resources::ShippedFolder().string();
  // In turn: a file address as the link, one as the file name, the scheme of the local service, a
  // parent folder, and a path that ends without a file name. Each is treated as a song that is not
  // listed, before any download.
  for (const auto& [link, file] :
       std::vector<std::pair<std::string, std::string>>{{"file://" + shipped, "/Content_Sample.bin"},
                                                        {"", "file://" + shipped + "/Content_Sample.bin"},
                                                        {"local://backend/", "1.bin"},
                                                        {server.Url("/media/"), ".."},
                                                        {server.Url("/media/"), "a/"}}) {
    StartWith(Config(link, file));
    Client().GetFileMidi("1", Note(), Take());
    Frames(5);
    EXPECT_THAT(heard, ElementsAre("Content midi not in list config qcm")) << link << file;
  }
}

TEST_F(ContentServiceTest, ASaveWithinASecondIsWrittenWhenTheSecondIsOverOrAtQuit) {
  Utilities::SaveFile("first", "a");
  // The first save is written at once. The second, at 0.5 seconds, is held back until the first is
  // a second old, so the file changes between 0.5 and 1.1.
  Wait(0.5);
  Utilities::SaveFile("second", "a");
  EXPECT_EQ(*ReadFile(Stored("a")), "first");
  Wait(0.6);
  EXPECT_EQ(*ReadFile(Stored("a")), "second");
  Utilities::SaveFile("third", "a");
  // The third save is again within a second of the last write, so only the flush at quitting can
  // have stored it.
  Restart();
  EXPECT_EQ(*ReadFile(Stored("a")), "third");
}

TEST_F(ContentServiceTest, ReportsQueuedOfflineSurviveARestartAndGoOutInOrder) {
  Device::Current().reachability = Reachability::None;
  // Set before the client starts, so that the three reports of the start are queued ahead of the
  // song's.
  Client().interstitialProviders.DISABLE_EVENT = false;
  StartWith(Config(""));
  Client().SendEventSongFail("a&b=c", 2, "free");
  Wait(1);
  ASSERT_THAT(Reports(), IsEmpty());

  Restart();
  server.Handle("/initEvent", LocalContentService::Handler(server.Url()));
  // Four reports were queued offline, three by the start and one by the song, and all are read
  // back after the restart.
  ASSERT_EQ(Client().requestRepo().Count(), 4);
  Wait(0.5);
  std::vector<std::string> names;
  for (const JsonValue& report : Reports()) names.push_back(report["event_name"].AsString());
  ASSERT_THAT(names, ElementsAre("get_config_start", "first_open", "get_config_success", "song_fail"));
  // The song's id holds the two signs that divide a form, so it arrives whole only if the report
  // was escaped.
  EXPECT_THAT(Reports().back().Text(),
              testing::MatchesRegex(R"(.*"song_id":"a&b=c".*"dataRequest":.*,"content_id":\[\].)"));
  EXPECT_THAT(*ReadFile(EventJournal::FileOf("content")), HasSubstr("song_fail"));
  Restart();
  // The emptied queue is stored as well, so a later launch does not send the reports again.
  EXPECT_EQ(Client().requestRepo().Count(), 0);
}

TEST_F(ContentServiceTest, SongReportsReachTheStoreWithTheirFieldsInOrder) {
  server.Handle("/initEvent", LocalContentService::Handler(server.Url()));
  Client().interstitialProviders.DISABLE_EVENT = false;
  StartWith(Config(server.Url("/media/")));
  server.Answer("/media/1.mp3", "music");
  // The downloaded music gives the later reports their content_id, "m1". The notes were not
  // fetched, so "n1" is missing from it.
  Client().GetFileMp3("1", Note(), Take());
  Wait(0.5);
  Client().SendEventSongRequest("1");
  Client().SendEventSongStart("1", 2, "free");
  Client().SendEventSongEnd("1", 2, "ads");
  Client().SendEventSongResult("1", 3, "coin", 42);
  // The end of the song makes later plays a replay: start and end say "not_replay", while the
  // result and this second start say "replay".
  Client().SendEventSongStart("1", 4, "free");
  Wait(0.5);

  std::vector<std::string> songReports;
  for (const JsonValue& report : Reports()) {
    if (!report["event_name"].AsString().starts_with("song")) continue;
    std::string fields;
    // The fields are joined in the order they were sent, so a changed order fails too. Of
    // dataRequest only the name is kept, and its version is checked apart.
    for (const auto& [key, value] : report.Members())
      fields += " " + key + (key == "dataRequest" ? "" : value.Text());
    songReports.push_back(fields);
    EXPECT_EQ(report["dataRequest"]["version_sdk"].AsString(), "2.1");
  }
  // The posts go out side by side, so the service may take them in any order.
  EXPECT_THAT(songReports,
              testing::UnorderedElementsAre(
                  R"( event_name"song_request" song_name"" song_id"1" dataRequest)",
                  R"( event_name"song_start" song_name"" song_id"1" level2 unlock"free")"
                  R"( play_type"not_replay" content_id["m1"] dataRequest)",
                  R"( event_name"song_end" song_name"" song_id"1" level2 unlock"ads")"
                  R"( play_type"not_replay" content_id["m1"] dataRequest)",
                  R"( event_name"song_result" song_name"" level3 song_id"1" unlock"coin" playtime42)"
                  R"( play_type"replay" content_id["m1"] dataRequest)",
                  R"( event_name"song_start" song_name"" song_id"1" level4 unlock"free")"
                  R"( play_type"replay" content_id["m1"] dataRequest)"));
  const std::string stored = *ReadFile(EventJournal::FileOf("content"));
  for (const char* name : {"song_request", "song_start", "song_end", "song_result"})
    EXPECT_THAT(stored, HasSubstr(name));
}

TEST_F(ContentServiceTest, TheQueueKeepsWhatFailedAndDropsTheOldestAndTheExpired) {
  server.Handle("/initEvent", [](const ServedRequest& request) {
    // Report 2 is refused each time and so stays in the queue, while 3 is accepted and leaves it.
    return WebResponse{.status = request.body == "data=2" ? 500 : 200};
  });
  Client().queueLimit = 2;
  // With room for two, the third report pushes out the first, which is therefore never posted.
  for (const char* report : {"1", "2", "3"}) Client().addRetryRequestEvent(report);
  // Both are posted at first, and the refused one again after about thirty seconds: 2, 3, 2.
  Wait(30.5);
  EXPECT_THAT(Reports(), ElementsAre(JsonValue(2), JsonValue(3), JsonValue(2)));

  // Report 2 is still queued. It outlives a restart when the queue began 71 hours ago but not at
  // 73, so the limit lies between them.
  for (const auto& [hours, left] : {std::pair{71, 1}, {73, 0}}) {
    // The age is judged at the start of a launch, so the time has to be set before the restart.
    Share::SetTimeBeginCacheEvent(Time::UtcNow() - std::chrono::hours(hours));
    Restart();
    EXPECT_EQ(Client().requestRepo().Count(), left);
  }
}

}  // namespace
