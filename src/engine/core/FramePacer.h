// Says when the next frame is due, so that frames come evenly whether or not the display sets the pace.
#pragma once

#include <algorithm>
#include <cstdlib>

class FramePacer {
 public:
  /// The seconds to wait after a frame that ended at `now`. `syncedRate` is 0 when nothing waits for the
  /// display; a `frameRate` of 0 or less asks for the default.
  double WaitAfterFrame(double now, int frameRate, int syncedRate) {
    if (frameRate <= 0) frameRate = kDefaultRate;
    // A display of the same rate must stay the slower of the two, or they would beat against each other.
    const double period = (std::abs(syncedRate - frameRate) <= 1 ? kShareWhenSynced : 1.0) / frameRate;
    // Lost time is not made up for by a rush of frames.
    due_ = std::max(due_ + period, now);
    return due_ - now;
  }

 private:
  static constexpr int kDefaultRate = 60;
  static constexpr double kShareWhenSynced = 0.98;

  double due_ = 0;
};
