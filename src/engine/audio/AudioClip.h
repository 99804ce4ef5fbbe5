// A piece of recorded sound, shared by whoever plays it. Long clips stay compressed and are streamed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/ClipReader.h"
#include "engine/core/Result.h"

class AudioClip {
 public:
  /// Clips up to this long are sound effects: decoded once, and never cut to catch up with game time.
  static constexpr float kShortSeconds = 3;

  /// Named after its file, which is not read until it is needed. Empty when there is no such resource.
  static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
  /// Ogg Vorbis, MP3 or WAV, told apart by their content.
  static Result<std::shared_ptr<AudioClip>> Decode(std::string bytes, std::string name = {});
  static std::shared_ptr<AudioClip> FromSamples(std::vector<float> interleaved, int channels, int sampleRate,
                                                std::string name = {});

  std::string name;

  /// Why the clip cannot be played, if so. Such a clip has no length, no channels and no samples.
  Result<> Check() const;
  /// In seconds.
  float Length() const;
  int Channels() const { return Format().channels; }
  int SampleRate() const { return Format().sampleRate; }
  /// Samples per channel.
  std::int64_t Frames() const { return Format().frames; }
  bool IsShort() const { return Length() <= kShortSeconds; }

  /// Every sample, channels interleaved. Slow for a song: this is for analysis, not for playing.
  Result<std::vector<float>> ReadAll() const;
  /// A reader of its own, which may outlive the clip and move to another thread.
  Result<std::unique_ptr<ClipReader>> Open() const;

 private:
  const ClipFormat& Format() const;
  Result<std::unique_ptr<ClipReader>> OpenEncoded() const;

  std::filesystem::path file_;
  std::shared_ptr<const std::string> bytes_;
  mutable std::weak_ptr<const std::string> fileBytes_;  // in memory only while something reads them
  mutable std::shared_ptr<const std::vector<float>> samples_;
  mutable std::optional<ClipFormat> format_;
  mutable std::string error_;
};
