// Reads the samples of a clip piece by piece, whatever its encoding.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Result.h"

struct ClipFormat {
  static constexpr int kMostChannels = 8;

  int channels = 0;
  int sampleRate = 0;
  std::int64_t frames = 0;

  bool IsPlayable() const;
};

class ClipReader {
 public:
  static Result<std::unique_ptr<ClipReader>> OfEncoded(std::shared_ptr<const std::string> bytes);
  static std::unique_ptr<ClipReader> OfSamples(std::shared_ptr<const std::vector<float>> samples,
                                               ClipFormat format);

  ClipReader() = default;
  ClipReader(const ClipReader&) = delete;
  virtual ~ClipReader() = default;

  /// Fills the buffer with interleaved, finite samples and returns the number of frames; 0 at the end.
  std::size_t Read(std::span<float> buffer);
  virtual bool Seek(std::int64_t frame) = 0;

  ClipFormat format;

 private:
  virtual std::size_t ReadFrames(float* buffer, std::size_t frames) = 0;
};
