// One run through a clip: decodes it, resamples it and shifts its pitch.
// Made on the main thread, where the seeking and allocating happen, and then handed to the sound thread.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/audio/AudioEffect.h"
#include "engine/audio/ClipReader.h"

namespace soundtouch {
class SoundTouch;
}

class Playback {
 public:
  struct Settings {
    double position = 0;  // seconds; silence comes first when it is negative
    float rate = 1;
    float pitch = 1;
    float volume = 1;
    bool loop = false;
  };

  Playback(std::unique_ptr<ClipReader> reader, const Settings& settings);
  ~Playback();

  void SetRate(float rate) { settings_.rate = rate; }
  void SetLoop(bool loop) { settings_.loop = loop; }
  /// Adds the next samples to the output.
  void AddTo(std::span<float> output);
  void Skip(std::int64_t frames);

 private:
  static constexpr std::size_t kChunkFrames = 256;
  using Frame = std::array<float, kOutputChannels>;
  using Chunk = std::array<float, kChunkFrames * kOutputChannels>;

  bool IsOver() const;
  void Produce(std::span<float> output);
  void FeedStretcher(std::size_t framesWanted);
  void Resample(std::span<float> output);
  Frame NextClipFrame();

  std::unique_ptr<ClipReader> reader_;
  Settings settings_;
  std::unique_ptr<soundtouch::SoundTouch> stretcher_;

  std::array<float, kChunkFrames * ClipFormat::kMostChannels> decoded_{};
  std::size_t decodedFrames_ = 0, nextDecoded_ = 0;
  std::int64_t framesPastEnd_ = 0;
  std::array<Frame, 4> window_{};  // the playing position lies between the middle two
  double fraction_ = 0;
};
