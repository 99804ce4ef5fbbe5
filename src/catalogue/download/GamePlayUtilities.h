// Fetches the music, the level and the sound effects of a catalogue song, through the versioned cache.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "gameplay/level/LevelData.h"

class AudioClip;
class LevelGenerator;
struct SongDataData;

/// A location is a URL that begins with "http", or a path below the asset folder. One that names no shipped
/// file fails at once, inside the call. Completions may be empty, and outlive their callers unless made with
/// Bind.
class GamePlayUtilities {
 public:
  using Completion = std::function<void(bool succeeded)>;
  using ClipCallback = std::function<void(std::shared_ptr<AudioClip>)>;
  /// Called once for each sound of an archive.
  using SoundCallback = std::function<void(std::shared_ptr<AudioClip>, const std::string& name)>;

  static constexpr const char* kSoundFolder = "extracted";

  /// Loads the music into the sound manager. The location of a local song is a path on the device.
  static void DownloadSongMP3(const SongDataData& song, bool isLocalSong, Completion onComplete = {});
  /// Past the cache. A failure calls nobody.
  static void DownloadSongMp3(const std::string& location, ClipCallback onComplete);
  /// Builds the level in the generator. Replaces the request's `configPath` by its address.
  static void DownloadLevelData(LevelData::RequestData& request, LevelGenerator& generator,
                                Completion onComplete);

  static void LoadSFX(const SongDataData& song, SoundCallback onSound);
  static void LoadSoundEffect(const SongDataData& song, SoundCallback onSound);
  /// The archive named after the song in play, or else the shipped one.
  static void LoadSoundEffectFromDrive(SoundCallback onSound);
  /// Empties that folder of the persistent folder, unpacks into it and loads the sounds at its top.
  /// False when it gave no file.
  static bool ExtractZipFile(std::string_view archive, const std::string& folderName, SoundCallback onSound);
};
