/*
 * Advances game and real time once per BeginFrame() and keeps the results, so reads of them within
 * a frame agree.
 */
#include "engine/core/Time.h"

#include <algorithm>

Time::Time(std::shared_ptr<TimeSource> source)
    : source_(std::move(source)), now_(source_->Seconds()), realNow_(now_), calendar_(source_->Calendar()) {}

LocalTime Time::LocalNow() { return LocalTime(UtcNow().time_since_epoch() + Source()->ZoneOffset()); }

void Time::BeginFrame() {
  const double seconds = source_->Seconds();
  realDelta_ = seconds - realNow_;
  realNow_ = seconds;
  // With rate 1.01 and scale 0.5, a real 0.02 s adds 0.0101 s of game time.
  delta_ = realDelta_ * rate_ * scale_;
  now_ += delta_;
  calendar_ = source_->Calendar();
  ++frame_;
}

void Time::Steer(double rate) { rate_ = std::clamp(rate, 1 - kMostSteering, 1 + kMostSteering); }
