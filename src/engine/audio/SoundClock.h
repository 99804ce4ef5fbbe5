// Keeps game time in step with the samples that a sound device plays, whose crystal is never quite right.
#pragma once

class SoundClock {
 public:
  /// Once a frame. `gap` is the sound played minus game time, in seconds, and as jittery as the device's
  /// calls. Returns true when the offset has been fixed anew, so that what is playing must be put in place.
  bool Follow(double gap, double frameSeconds);
  /// Starts afresh: for a while the offset follows the device and game time runs free.
  void Unlock(double gap);

  /// Sound time minus game time.
  double Offset() const { return offset_; }
  /// Game seconds per real second.
  double Rate() const { return rate_; }

 private:
  double offset_ = 0, smoothGap_ = 0, drift_ = 0, rate_ = 1, settling_ = 0;
};
