/*
 * Resolves a song's locations to addresses, has DownloadFileUtil fetch them and puts the content
 * to use in the result callbacks. Music goes to the sound manager and level text to the generator,
 * while a sound archive is unpacked and its files are loaded by further downloads from the device.
 * Content that cannot be used is rejected, which keeps it out of the versioned cache.
 */
#include "catalogue/download/GamePlayUtilities.h"

#include "catalogue/download/DownloadFileUtil.h"
#include "catalogue/tables/SongDataData.h"
#include "catalogue/tools/ContentToolManager.h"
#include "catalogue/tools/GoogleDriveContent.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/device/Archive.h"
#include "engine/device/Resources.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/GSystem.h"
#include "framework/utils/FileUtilities.h"
#include "framework/utils/StringExtension.h"
#include "gameplay/level/LevelGenerator.h"

using Quendral::Utils::DownloadFileUtil;
using StringExtension::ToColor;
namespace FileUtilities = Quendral::Utils::FileUtilities;

namespace {

constexpr float kShortTimeout = 5, kLongTimeout = 15;
constexpr const char* kArchiveCopy = "soundEffects";
constexpr const char* kFallbackArchive = "SoundEffects/SFXDefault1.zip";
constexpr int kFallbackArchiveId = 9999;

// Covers "https" as well. The test is case-sensitive, so a location in capitals is looked up as a
// shipped file.
bool IsUrl(const std::string& location) { return location.starts_with("http"); }

/// Empty, which the downloader answers with a failure, unless the location is a URL or a shipped file.
std::string AddressOf(const std::string& location) {
  if (IsUrl(location)) return location;
  const auto file = Resources::Find(location);
  return file ? "file://" + file->string() : "";
}

// Drops the folders and the last extension: "a/kick.v2.wav" gives "kick.v2".
std::string StemOf(const std::string& path) { return std::filesystem::path(path).stem(); }

// Null both for a failed download and for bytes that do not decode. The second case is also
// rejected, so that the downloader does not go on using a bad copy.
std::shared_ptr<AudioClip> ClipOf(const DownloadResult& file, const std::string& name) {
  if (!file) return nullptr;
  const auto clip = file->DecodeClip(name);
  if (!clip) file->Reject();
  return clip ? *clip : nullptr;
}

// A sound that fails is logged and left out, without a call to onSound. The other sounds of the
// archive load independently.
void LoadUnpackedSound(const std::string& path, const GamePlayUtilities::SoundCallback& onSound) {
  const auto onResult = [name = StemOf(path), onSound](const DownloadResult& file) {
    if (!file || file->bytes.empty()) return Log::Info(ToColor("LoadSFX failed ", colors::kRed));
    const auto clip = ClipOf(file, name);
    if (!clip) return Log::Info("clip null " + name);
    if (onSound) onSound(clip, name);
    Log::Info("load clip " + name);
  };
  DownloadFileUtil::Instance()->OnDownloadFile(DownloadFileType::DownloadAudioClip, "file://" + path,
                                               onResult, {}, kShortTimeout);
}

}  // namespace

void GamePlayUtilities::DownloadSongMP3(const SongDataData& song, bool isLocalSong, Completion onComplete) {
  // The name is copied because the song is a reference that may be gone when the result arrives.
  const auto onResult = [name = song.songName, onComplete](const DownloadResult& file) {
    const auto clip = ClipOf(file, name);
    auto* sound = SoundManager::instance();
    if (clip && sound) sound->LoadSound(GSystem::MAIN_SOUND_NAME, clip);
    if (onComplete) onComplete(clip && sound);
  };
  DownloadFileUtil& downloader = *DownloadFileUtil::Instance();
  if (isLocalSong) {
    // The path of a local song is used as it stands, because AddressOf would look for it among the
    // shipped files.
    const std::string url = IsUrl(song.linkMP3) ? song.linkMP3 : "file://" + song.linkMP3;
    downloader.OnDownloadFile(DownloadFileType::DownloadAudioClip, url, onResult, {}, kShortTimeout);
  } else {
    // The prefix keeps a song's files apart: for ID 12 the music is "mp3_12" and the effects are
    // "SFX_12". If the stored music has version 3 and the song now says 4, it is fetched again.
    downloader.OnDownloadFileCheckCacheVersion(DownloadFileType::DownloadAudioClip, AddressOf(song.linkMP3),
                                               song.version, "mp3_" + ToText(song.ID), onResult, {},
                                               /*isCacheWWW=*/true, kLongTimeout);
  }
}

void GamePlayUtilities::DownloadSongMp3(const std::string& location, ClipCallback onComplete) {
  const auto onResult = [name = StemOf(location), onComplete](const DownloadResult& file) {
    const auto clip = ClipOf(file, name);
    if (!clip || !onComplete) return;
    Log::Info("load sound success " + ToText(clip->Length()));
    onComplete(clip);
  };
  DownloadFileUtil::Instance()->OnDownloadFile(DownloadFileType::DownloadAudioClip, AddressOf(location),
                                               onResult, {}, kLongTimeout);
}

void GamePlayUtilities::DownloadLevelData(LevelData::RequestData& request, LevelGenerator& generator,
                                          Completion onComplete) {
  // The generator may be destroyed during the download, so it is held by a Ref and tested when the
  // result arrives.
  const auto onResult = [generator = Ref(generator), onComplete](const DownloadResult& file) {
    const bool isBuilt = file && generator && generator->CreateLevelFromJson(file->Text());
    // A missing generator says nothing about the content, so the file is rejected only if a
    // generator was there and refused it.
    if (file && generator && !isBuilt) file->Reject();
    if (onComplete) onComplete(isBuilt);
  };
  // This happens before the download, so the request stays changed even if that fails. A path that
  // names no shipped file leaves it empty.
  request.configPath = AddressOf(request.configPath);
  DownloadFileUtil::Instance()->OnDownloadFileCheckCacheVersion(
      DownloadFileType::DownloadText, request.configPath, request.version, "level_" + ToText(request.ID),
      onResult, {}, /*isCacheWWW=*/false, kShortTimeout);
}

void GamePlayUtilities::LoadSFX(const SongDataData& song, SoundCallback onSound) {
  if (ContentToolManager::UsesCloudDrive()) {
    LoadSoundEffectFromDrive(std::move(onSound));
  } else {
    LoadSoundEffect(song, std::move(onSound));
  }
}

void GamePlayUtilities::LoadSoundEffect(const SongDataData& song, SoundCallback onSound) {
  const auto onResult = [onSound](const DownloadResult& file) {
    if (!file) return;
    Log::Info(ToColor(Format("LoadSoundEffect {0}", file->bytes.size()), colors::kYellow));
    // The archive counts as unusable when no file came out of it. Sounds that fail to decode later
    // do not affect this.
    if (!ExtractZipFile(file->bytes, kSoundFolder, onSound)) file->Reject();
  };
  DownloadFileUtil::Instance()->OnDownloadFileCheckCacheVersion(
      DownloadFileType::DownloadBinary, AddressOf(song.SFXGroup), song.version, "SFX_" + ToText(song.ID),
      onResult, {}, /*isCacheWWW=*/true, kLongTimeout);
}

void GamePlayUtilities::LoadSoundEffectFromDrive(SoundCallback onSound) {
  const GSystem* system = GSystem::instance();
  const std::string name = system && system->sessionSongData ? StemOf(system->sessionSongData->songName) : "";
  GoogleDriveContent::Instance()->GetZipSFXFromName(name, [onSound](const std::string& archive) {
    if (archive.empty()) {
      // The shipped archive takes the same route as a song's own, under the cache name "SFX_9999".
      LoadSoundEffect({.ID = kFallbackArchiveId, .SFXGroup = kFallbackArchive}, onSound);
    } else {
      ExtractZipFile(archive, kSoundFolder, onSound);
    }
  });
}

bool GamePlayUtilities::ExtractZipFile(std::string_view archive, const std::string& folderName,
                                       SoundCallback onSound) {
  // The folder is checked before anything else because the next step empties it.
  const std::string folder = folderName.empty() ? "" : FileUtilities::GetWritablePath(folderName);
  if (folder.empty()) {
    Log::Error("unzip error \"{}\" is not in the persistent folder", folderName);
    return false;
  }
  // Clearing the folder keeps sounds of an earlier archive from being loaded with the new ones.
  // The loads started below may still be reading after this method returns, so the folder must
  // stay as it is until they finish.
  FileUtilities::CreateDirectory(folderName, /*replace=*/true);
  FileUtilities::SaveFile(archive, kArchiveCopy);
  if (const auto unpacked = Archive::Unpack(archive, folder); !unpacked) {
    // An error does not end the method: files that were unpacked before it are still loaded, and
    // the result depends on the folder's contents alone.
    Log::Error("unzip error " + unpacked.Error());
  }
  const auto files = FileUtilities::GetFiles(folderName).value_or(std::vector<std::string>());
  for (const std::string& path : files) LoadUnpackedSound(path, onSound);
  return !files.empty();
}
