// Code that sees, and may change, the samples of a source on the sound thread.
#pragma once

#include <cstddef>
#include <span>

/// Everything is mixed in this one format; the device layer converts it where it must.
inline constexpr int kOutputRate = 48000;
inline constexpr int kOutputChannels = 2;

struct AudioBuffer {
  std::span<float> samples;  // interleaved
  int channels = kOutputChannels;
  /// When the first sample reaches the output, in the seconds of the time source.
  double time = 0;
};

/// Shared with the mixer, so it may outlive its component: it must never point into the scene.
class AudioEffect {
 public:
  virtual ~AudioEffect() = default;
  /// Must not block or allocate.
  virtual void Process(const AudioBuffer& buffer) = 0;
};
