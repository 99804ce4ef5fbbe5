#include "engine/audio/SoundClock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace {

constexpr double kSmoothingSeconds = 0.1;
// A device that has just started fills its queue in a burst, which says nothing about its pace.
constexpr double kSettlingSeconds = 0.4;
// More than this is a drop-out, which steering would take many seconds to make up.
constexpr double kLargestError = 0.05;
constexpr double kErrorGain = 2, kDriftGain = 0.5;
constexpr double kLongestStep = 0.1;

}  // namespace

bool SoundClock::Follow(double gap, double frameSeconds) {
  const double step = std::min(frameSeconds, kLongestStep);
  smoothGap_ += (gap - smoothGap_) * step / (kSmoothingSeconds + step);

  if (settling_ > 0) {
    offset_ = smoothGap_;
    settling_ -= step;
    return settling_ <= 0;
  }

  const double error = smoothGap_ - offset_;
  if (std::abs(error) > kLargestError) {
    Unlock(gap);
    return true;
  }
  drift_ = std::clamp(drift_ + kDriftGain * error * step, -Time::kMostSteering, Time::kMostSteering);
  rate_ = 1 + drift_ + kErrorGain * error;
  return false;
}

void SoundClock::Unlock(double gap) {
  offset_ = smoothGap_ = gap;
  settling_ = kSettlingSeconds;
  drift_ = 0;
  rate_ = 1;
}
