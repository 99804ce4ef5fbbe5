// The device's vibration motor.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class Vibrator {
 public:
  static std::unique_ptr<Vibrator> MakeLocal();
  virtual ~Vibrator() = default;

  virtual bool IsPresent() = 0;
  /// Milliseconds of rest and of vibration in turn, beginning with a rest. After its end the pattern goes on
  /// from the index `repeat`, unless that is negative.
  virtual void Play(const std::vector<std::int64_t>& pattern, int repeat) = 0;
  virtual void Cancel() = 0;

  void Pulse(std::int64_t milliseconds) { Play({0, milliseconds}, -1); }
};
