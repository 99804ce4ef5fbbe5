// Where the mixed sound goes.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/core/Result.h"

class SoundDevice {
 public:
  using Fill = std::function<void(std::span<float>)>;

  /// The system's default output.
  static std::unique_ptr<SoundDevice> OfSystem();

  virtual ~SoundDevice() = default;
  /// From now on the device calls `fill`, on a thread of its own, for each buffer in the output format.
  virtual Result<> Start(int bufferFrames, Fill fill) = 0;
  /// No call of `fill` is running once this returns.
  virtual void Stop() = 0;
};
