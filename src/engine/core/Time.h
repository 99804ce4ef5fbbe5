// Game time, real time and the calendar, read from one source once a frame.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Service.h"
#include "engine/core/TimeSource.h"

class Time : public Service<Time> {
 public:
  /// Waits and tweens end this much early, so that rounding never costs them a frame.
  static constexpr double kTolerance = 1e-6;
  static constexpr double kMostSteering = 0.01;

  explicit Time(std::shared_ptr<TimeSource> source);

  /// Game time: seconds since launch, never clamped, steered to follow the sound device.
  static double Now() { return Current().now_; }
  static float Delta() { return float(Current().delta_); }
  static double RealNow() { return Current().realNow_; }
  static float RealDelta() { return float(Current().realDelta_); }
  static std::int64_t Frame() { return Current().frame_; }
  static UtcTime UtcNow() { return Current().calendar_; }
  static LocalTime LocalNow();
  /// The source itself: for budgets within a frame, and for other threads to keep.
  static const std::shared_ptr<TimeSource>& Source() { return Current().source_; }

  /// Slows game time down or speeds it up, from the next frame on.
  static void SetScale(float scale) { Current().scale_ = scale > 0 ? scale : 0; }
  static float Scale() { return Current().scale_; }

  void BeginFrame();
  /// Game seconds per real second from now on, kept within kMostSteering of 1.
  void Steer(double rate);

 private:
  std::shared_ptr<TimeSource> source_;
  double now_ = 0, delta_ = 0, realNow_ = 0, realDelta_ = 0, rate_ = 1;
  float scale_ = 1;
  std::int64_t frame_ = 0;
  UtcTime calendar_;
};
