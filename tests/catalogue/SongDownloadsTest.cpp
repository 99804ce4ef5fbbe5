/*
 * Fetches a song's music, level and sounds from a loopback server, the shipped assets or a drive
 * folder, and checks what loads, what is stored and what is asked for again. The Load helpers
 * start a download, let a second pass and return what the callbacks reported. Stored files are
 * named after their kind and the song's ID, as in mp3_7, and a higher version makes the stored
 * music out of date. The length of the loaded music tells which file was really played.
 */
#include "catalogue/download/GamePlayUtilities.h"
#include "catalogue/tools/ContentToolManager.h"
#include "catalogue/tools/GoogleDriveContent.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/Resources.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/level/LevelGenerator.h"
#include "scenes/SoundRig.h"
#include "support/LoopbackServer.h"
#include "support/Sound.h"
#include "support/Zip.h"
#include "support/game/SystemTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

constexpr const char* kShippedMusic = "LevelAssets/Musics/01.Pancake Morning.ogg";
constexpr const char* kShippedLevel = "LevelAssets/Levels/01.Pancake Morning.json";

class SongDownloadsTest : public SystemTest {
 protected:
  SongDownloadsTest() { Scene::Current().Build(BuildSoundManager); }

  /// Starts a download, and gives its one answer once the cache has been written.
  bool Succeeds(const std::function<void(GamePlayUtilities::Completion)>& start) {
    // A list instead of a flag shows a callback that runs twice or not at all. Without an answer
    // at(0) throws, so no made-up result is returned.
    std::vector<bool> answers;
    start([&](bool succeeded) { answers.push_back(succeeded); });
    Wait(1);
    EXPECT_EQ(answers.size(), 1u);
    return answers.at(0);
  }
  bool LoadMusic(const SongDataData& song) {
    // Sounds of an earlier load are dropped first, so a length read afterwards belongs to this
    // song.
    SoundManager::instance()->UnloadAllSound();
    return Succeeds([&](auto done) { GamePlayUtilities::DownloadSongMP3(song, false, done); });
  }
  bool LoadLevel(LevelData::RequestData request) {
    return Succeeds([&](auto done) { GamePlayUtilities::DownloadLevelData(request, generator, done); });
  }
  // LoadSFX reports each sound but no end, so the names are gathered for a second; an empty list
  // means that none came.
  std::vector<std::string> LoadSounds(const SongDataData& song) {
    std::vector<std::string> names;
    GamePlayUtilities::LoadSFX(song, [&](auto, const std::string& name) { names.push_back(name); });
    Wait(1);
    return names;
  }
  static float MusicLength() { return SoundManager::instance()->GetAudioLength(GSystem::MAIN_SOUND_NAME); }
  static bool IsStored(const char* name) { return exists(Device::Current().PersistentFolder() / name); }
  // The drive is a plain folder below the services folder, and the first part of the path is the
  // folder ID.
  static void PutOnDrive(const char* path, std::string_view content) {
    ASSERT_TRUE(WriteFile(Device::Current().ServicesFolder() / "drive" / path, content));
  }

  LoopbackServer server;
  LevelGenerator& generator = NewObject().Add<LevelGenerator>();
  // A quarter of a second long, which a length check can tell from the shipped song of more than a
  // minute.
  const std::string click = ClickTrackWav(0.25, 1);
};

TEST_F(SongDownloadsTest, AnOggIsFetchedOnceForEachVersionAndDecodesFromItsCacheFile) {
  server.Answer("/song.ogg", *Resources::Read(kShippedMusic));
  SongDataData song{.ID = 7, .linkMP3 = server.Url("/song.ogg"), .version = 1};
  ASSERT_TRUE(LoadMusic(song));
  ASSERT_TRUE(IsStored("mp3_7"));

  // The server now has other content, but the version is still 1. The stored copy must serve: one
  // request in all, and the length of the first file.
  server.Answer("/song.ogg", click);
  ASSERT_TRUE(LoadMusic(song));
  EXPECT_EQ(server.Count("/song.ogg"), 1);
  EXPECT_EQ(MusicLength(), AudioClip::Load(kShippedMusic)->Length());

  // Version 2 outdates the stored copy. The new content is a WAV behind an address that ends in
  // .ogg, and it still plays.
  ++song.version;
  ASSERT_TRUE(LoadMusic(song));
  EXPECT_NEAR(MusicLength(), 0.25, 0.001);
}

TEST_F(SongDownloadsTest, ShippedFilesWithBlanksInTheirNamesLoad) {
  EXPECT_TRUE(LoadMusic({.ID = 1, .linkMP3 = kShippedMusic}));
  EXPECT_GT(MusicLength(), 60);
  EXPECT_TRUE(LoadLevel({.ID = 1, .configPath = kShippedLevel}));
  EXPECT_FALSE(generator.levelData.noteList.empty());
  // A shipped level gets a stored copy as well, just like a downloaded one.
  EXPECT_TRUE(IsStored("level_1"));
}

TEST_F(SongDownloadsTest, WhatCannotBeFetchedOrPlayedIsAFailure) {
  const TempFolder outside;
  ASSERT_TRUE(WriteFile(outside / "a.wav", click));
  const std::string folder = outside.Path().filename();
  server.Answer("/page", "<html>");
  int id = 0;
  // An address without an answer, a web page, no location at all, a full path, and a path that
  // climbs out of its folder. The full path names a playable file, so its music is refused for
  // where it lies and not for what it holds.
  for (const std::string& location : {server.Url("/gone"), server.Url("/page"), std::string(),
                                      (outside / "a.wav").string(), "../" + folder + "/a.wav"}) {
    // A new ID for each location keeps a stored file of an earlier one from answering. The level
    // below uses the same ID, so this line has to come first.
    EXPECT_FALSE(LoadMusic({.ID = ++id, .linkMP3 = location})) << location;
    EXPECT_FALSE(LoadLevel({.ID = id, .configPath = location})) << location;
  }
}

TEST_F(SongDownloadsTest, AnArchiveGivesTheSoundsAtItsTopAndReplacesTheOneBefore) {
  server.Answer("/a.zip",
                MakeZip({{"hit.wav", click}, {"a b.wav", click}, {"in/deep.wav", click}, {"x.txt", "x"}}));
  const SongDataData song{.ID = 3, .SFXGroup = server.Url("/a.zip")};
  // Sounds come in order of name, not of packing. The one in a subfolder is passed over without a
  // name, and x.txt is tried but gives no clip.
  EXPECT_THAT(LoadSounds(song), ElementsAre("a b", "hit"));
  EXPECT_TRUE(log.Has("clip null x"));

  server.Answer("/bad.zip", "no archive");
  EXPECT_THAT(LoadSounds({.ID = 4, .SFXGroup = server.Url("/bad.zip")}), IsEmpty());
  EXPECT_TRUE(log.Has("unzip error "));

  // Song 3 is loaded again after another song's archive failed. Its stored archive is unpacked
  // anew, so the server is not asked a second time.
  EXPECT_THAT(LoadSounds(song), ElementsAre("a b", "hit"));
  EXPECT_EQ(server.Count("/a.zip"), 1);
}

TEST_F(SongDownloadsTest, InDriveModeTheSoundsComeFromTheDriveOrElseFromTheShippedArchive) {
  NewObject().Add<ContentToolManager>().isUseGoogleDrive = true;
  GSystem::instance()->sessionSongData = std::make_shared<SongDataData>(SongDataData{.songName = "Song.mp3"});
  // The archive shares its name with the session's song, apart from the extension. It is not found
  // yet, because the drive's files have not been listed, so the shipped sounds are used and stored
  // as SFX_9999.
  PutOnDrive("songs/Song.zip", MakeZip({{"own.wav", click}}));
  EXPECT_THAT(LoadSounds({}), IsSupersetOf({"1", "10", GSystem::MISS_SOUND_EFFECT_NAME}));
  EXPECT_TRUE(IsStored("SFX_9999"));

  GoogleDriveContent::Instance()->folderID = "songs";
  // After the listing the same empty song gives the drive's sound alone: in this mode the
  // session's song decides, not the argument.
  GoogleDriveContent::Instance()->LoadFilesFromGoogleDrive({});
  Frames(2);
  EXPECT_THAT(LoadSounds({}), ElementsAre("own"));
}

TEST_F(SongDownloadsTest, TheDriveListsSongsAndAnswersTheLatestRequestOfAKind) {
  // The folder name contains a quote and a backslash, and the listing has to cope with both.
  PutOnDrive("it's\\/Song.wav", click);
  for (const char* name : {"Song.mid", "Both.sheet", "Both.csv", "Plain.csv"}) {
    // Each file holds its own name as text, so an answer shows which file it came from.
    PutOnDrive((std::string("it's\\/") + name).c_str(), name);
  }
  GoogleDriveContent& drive = *GoogleDriveContent::Instance();
  drive.folderID = "it's\\";
  std::vector<SongDataData> songs;
  drive.LoadFilesFromGoogleDrive([&](const auto& listed) { songs = listed; });
  Frames(2);
  // Of the five files the WAV alone counts as a song; the MIDI file and the tables are not listed.
  ASSERT_THAT(songs, ElementsAre(testing::Field(&SongDataData::songName, "Song.wav")));

  float length = 0;
  // Music is another kind of request, so the text requests that follow at once do not displace it.
  drive.GetMp3FromName("Song.wav", [&](auto clip) { length = clip->Length(); });
  std::vector<std::string> texts;
  for (const char* name : {"Both", "Plain", "Neither"}) {
    // This request is replaced by the next one before a frame has passed, and its callback must
    // not run.
    drive.GetCSVFileFromName("Plain", [&](const std::string&) { texts.push_back("superseded"); });
    drive.GetCSVFileFromName(name, [&](const std::string& text) { texts.push_back(text); });
    Frames(2);
  }
  // A sheet is preferred to a CSV file of the same name, and a name that is not found is answered
  // with an empty text.
  EXPECT_THAT(texts, ElementsAre("Both.sheet", "Plain.csv", ""));
  EXPECT_NEAR(length, 0.25, 0.001);
}

}  // namespace

TEST_F(SongDownloadsTest, WhatCannotBeUsedIsAskedForAgainWhetherItCameFromTheServerOrTheCache) {
  const SongDataData song{
      .ID = 7, .linkMP3 = server.Url("/song"), .version = 1, .SFXGroup = server.Url("/sfx")};
  const LevelData::RequestData level{.version = 1, .ID = 7, .configPath = server.Url("/level")};
  // Adds one for the music, one for the level and one for each sound. The archive below holds one
  // sound, so 3 means that everything loaded.
  const auto countLoaded = [&] { return LoadMusic(song) + LoadLevel(level) + LoadSounds(song).size(); };
  for (const char* path : {"/song", "/level", "/sfx"}) server.Answer(path, "<html>Sign in first</html>");
  // The server answers with a page instead of the files. Had the page been stored as version 1,
  // the next round would read it again and fail.
  EXPECT_EQ(countLoaded(), 0u);

  server.Answer("/song", click);
  server.Answer("/level", *Resources::Read(kShippedLevel));
  server.Answer("/sfx", MakeZip({{"1.wav", click}}));
  EXPECT_EQ(countLoaded(), 3u);

  for (const char* name : {"mp3_7", "level_7", "SFX_7"}) {
    ASSERT_TRUE(WriteFile(Device::Current().PersistentFolder() / name, "damaged"));
  }
  // The damaged copies are tried first and nothing loads. They must be dropped on the way, so that
  // the second round goes back to the server and gets all three.
  EXPECT_EQ(countLoaded(), 0u);
  EXPECT_EQ(countLoaded(), 3u);
}
