// Play-throughs that begin on the discovery screen and end on the main menu.

#include "catalogue/download/ResourceLoaderManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/device/Preferences.h"
#include "engine/device/Resources.h"
#include "framework/GUI.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/GSystem.h"
#include "gameplay/play/GamePlayConstant.h"
#include "support/LoopbackServer.h"
#include "support/Sound.h"
#include "support/game/LevelTest.h"
#include "themes/stage/EnvironmentHolder.h"

// Runs a loopback server as the cloud and offers the steps that the tests share: publish a song,
// find it, play or abandon it, and check the menu afterwards.
class CatalogueSongTest : public LevelTest {
 protected:
  // Must differ from the IDs in the shipped table, since the new row is added to that table.
  static constexpr int kNewSongId = 77;

  /// The cloud's catalogue is the shipped one and "Zebra Crossing": two notes to catch, then one to miss.
  void PublishNewSong() {
    const std::string row =
        fmt::format("{},-1,Zebra Crossing,,{},{},,1,0,1,1,1,The Stripes,,Rock,rock_v,rock_n,1,100,,,\n",
                    kNewSongId, server->Url("/zebra.wav"), server->Url("/zebra.json"));
    // The server's version 2 is above the `versionNum` 1 in the settings below, which marks its
    // table as the newer one.
    server->Answer("/songs.ver.csv", "2");
    // The row is simply appended, so the shipped table must end with a line break.
    server->Answer("/songs.csv", *Resources::Read("tables/SongData.csv") + row);
    server->Answer("/zebra.wav", ClickTrackWav(4, 0.5));
    server->Answer("/zebra.json", Chart({{0.5}, {1}, {2, 0}}));
    const JsonValue songs = JsonValue::Object{{"cloudUrl", server->Url("/songs.csv")}, {"versionNum", 1}};
    // The tests publish before they launch, so the game finds these settings when it starts.
    WriteAsset(
        "settings/tables.json",
        JsonValue().Set("isUsingCloud", true).Set("tables", JsonValue().Set("SongData", songs)).Text());
  }
  // Typing the name in the wrong case also checks that the search ignores case.
  void SearchAndStartNewSong() {
    Play(
        "tap Discovery\nwait 0.5\ntap Search\nwait 0.4\ntype zEBRA\nuntil buttons Zebra Crossing 2\ntap "
        "Zebra Crossing");
  }
  void PlayNewSongToItsResult() {
    // A clock of 1.2 s lies after the notes at 0.5 and 1 and before the one at 2, hence exactly
    // two catches below.
    Play("until player Started 2\nuntil clock 1.2");
    EXPECT_EQ(playtest->Read("screens").Text(), "[0]");
    EXPECT_EQ(Loop().currentLevel.ID, kNewSongId);
    EXPECT_EQ(Loop().CurrentRun().catches, 2);
    EXPECT_EQ(GamePlayConstant::Instance()->themeActive, ThemeIndex::rock_v);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().volume, 1);
    // The length tells the fetched click track of 4 s from the music of a shipped song, which is
    // far longer.
    EXPECT_NEAR(Music().Clip()->Length(), 4, 0.1);
    // Brings the lives to zero, so that the run ends and its result can be awaited.
    ThePlayer().AddLife(-ThePlayer().GetLife());
    Play("until screens 2\nuntil buttons Home\ntap Home\nwait 0.5");
  }
  void AbandonRun() { Play("until player Started 2\npause\nresume\nwait 0.3\ntap Home\nwait 0.5"); }
  // The menu must show no trace of the run: discovery mode is off and the plain theme is back,
  // with a stage present.
  void ExpectHome() {
    EXPECT_EQ(playtest->Read("screens").Text(), "[1,24]");
    EXPECT_FALSE(GamePlayConstant::Instance()->isDiscoveryMode);
    EXPECT_EQ(GamePlayConstant::Instance()->themeActive, EnvironmentHolder::kPlainTheme);
    EXPECT_TRUE(EnvironmentHolder::Instance()->currentTheme);
    Play("until buttons Start 0");
  }
  static AudioSource& Music() {
    return *SoundManager::instance()->GetAudioSource(GSystem::BACKGROUND_SOUND_CHANNEL);
  }

  // Optional, so that a test can shut the server down halfway and go on without it.
  std::optional<LoopbackServer> server{std::in_place};
};

TEST_F(CatalogueSongTest, ASongThatTheCloudAddsIsFoundPlayedAndPlayedAgainWithoutTheServer) {
  PublishNewSong();
  LaunchGame();
  SearchAndStartNewSong();
  PlayNewSongToItsResult();
  ExpectHome();
  // A best score of zero would prove little, so the run must have scored before the menu's text is
  // compared.
  ASSERT_GT(Loop().CurrentRun().score, 0);
  EXPECT_TRUE(Reads(fmt::format("\"Zebra Crossing\" \n Best: {}", Loop().CurrentRun().score)));

  // A new launch has only the copies on the device.
  LaunchGame();
  // Counted after the second launch and before the server goes: one request in all, so the
  // relaunch did not fetch the sound again.
  EXPECT_EQ(server->Count("/zebra.wav"), 1);
  server.reset();
  SearchAndStartNewSong();
  PlayNewSongToItsResult();
  // Start on the menu repeats the song played last, which the ID check in the next call confirms.
  Play("tap Start");
  PlayNewSongToItsResult();
  ExpectHome();
}

TEST_F(CatalogueSongTest, AFailedFetchGivesADialogAndAMenuThatWorks) {
  PublishNewSong();
  LaunchGame();
  for (const char* path : {"/zebra.wav", "/zebra.json"}) {
    SCOPED_TRACE(path);
    // Undoes the 404 of the first round, so that in the second the chart alone fails. In the first
    // round the next line replaces this answer at once.
    server->Answer("/zebra.wav", ClickTrackWav(4, 0.5));
    server->Answer(path, "", 404);
    SearchAndStartNewSong();
    Play("until texts This song could not be loaded.\nwait 0.3\ntap OK\nwait 1.5");
    ExpectHome();
    EXPECT_EQ(Music().volume, 1);
  }
  // The failed song must not stay chosen: Start plays level 1, whose music is longer than 60 s.
  Play("tap Start\nuntil clock 0.5");
  EXPECT_EQ(Loop().currentLevel.ID, 1);
  EXPECT_GT(Music().Clip()->Length(), 60);
}

TEST_F(CatalogueSongTest, TwentyStartsLeaveNoMoreObjectsOrListenersThanOne) {
  LaunchGame({}, 20);
  const auto startAndCount = [&] {
    Play("tap Discovery\nuntil buttons Neon Avenue\ntap Neon Avenue");
    AbandonRun();
    return std::pair{playtest->Read("objects").AsInt(), playtest->Read("listeners").AsInt()};
  };
  // The first start may create things that later ones reuse, so the count after it is the
  // baseline. The loop adds 18 starts and the last call makes twenty.
  const auto afterOne = startAndCount();
  for (int start = 2; start < 20; ++start) startAndCount();
  const auto afterTwenty = startAndCount();
  EXPECT_LE(afterTwenty.first, afterOne.first);
  EXPECT_LE(afterTwenty.second, afterOne.second);
  ExpectHome();
  for (const auto& [url, request] : Quendral::Utils::ResourceLoaderManager::Instance()->GetLoader()) {
    EXPECT_NE(request->type, DownloadFileType::DownloadAudioClip) << url << " keeps a song's bytes";
  }
}

TEST_F(CatalogueSongTest, TheBackKeyRetracesEveryStepAlsoAfterARun) {
  LaunchGame();
  // The menu is left on its song view, with a locked song chosen.
  Play("tap Songs\ntap Paper Lanterns\ntap Discovery\nuntil buttons Neon Avenue\ntap Neon Avenue");
  AbandonRun();
  ExpectHome();
  EXPECT_TRUE(Reads("\"Neon Avenue\""));

  // Goes down to a genre's songs and climbs up again, waiting after a `back` for a button of the
  // screen that should reappear. A step that skipped a screen would leave such a wait unmet.
  Play(R"(
    tap Discovery
    wait 2.5
    tap All songs
    wait 0.3
    back
    wait 0.3
    tap See all Genres
    tap Rock
    until buttons Thunder Lizard 0.5
    back
    until buttons Rock 0
    back
    until buttons See all Genres 0
    back
    until buttons Start 0
    tap Songs
    back
    until buttons Start 0
  )");
  ExpectHome();
}

TEST_F(CatalogueSongTest, ASongBoughtOnEitherSideIsStoredAsUnlockedOnBoth) {
  constexpr int kLanterns = 4, kCatfish = 6;
  // Reads the stored preferences and not the profiles in memory, so a purchase that was not saved
  // fails. `Times(1)` also turns down an ID stored twice.
  const auto expectStoredOnBoth = [](int id) {
    EXPECT_TRUE(FromJson<UserData>(Preferences::GetString(UserData::saveName))->IsSongUnlocked(id));
    EXPECT_THAT(FromJson<DinoUserData>(Preferences::GetString(GSystem::kDinoUserDataKey))->m_UnlockedSongs,
                testing::Contains(id).Times(1));
  };
  LaunchGame();
  // Coins and diamonds belong to different profiles, so both are filled before buying.
  GSystem::instance()->dinoUserData->AddCoin(150);
  GSystem::instance()->userData->SetCurDiamond(100);
  Play("tap Songs\ntap Paper Lanterns\ntap Buy");
  expectStoredOnBoth(kLanterns);

  // A song bought on the menu's side must start from Discovery without a second purchase.
  Play("tap Discovery\nwait 0.5\ntap All songs\nwait 0.3\ntap Paper Lanterns");
  AbandonRun();

  Play("tap Discovery\nwait 0.5\ntap All songs\nwait 0.3\ntap Catfish Shuffle");
  expectStoredOnBoth(kCatfish);
  AbandonRun();
  // The other way round, the song bought in Discovery must offer Select in the menu's list.
  Play("tap Songs\nuntil level 6 0\ntap Select");
}
