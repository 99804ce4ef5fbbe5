// Carries its children towards the viewer in an endless, evenly spaced line. They fade in far off and out
// near by.
#pragma once

#include "themes/stage/StageParts.h"

class Drawable;

class Parade : public Component {
 public:
  /// The stretch of z that the children travel.
  float nearEnd = 8, farEnd = 90;
  /// The shares of the stretch, at its two ends, over which they fade.
  float nearFade = 0.02f, farFade = 0.35f;
  /// Units a second.
  float speed = 5;
  /// Multiplies the speed, to keep up with the song.
  float pace = 1;

  void OnCreate() override;
  void OnFrame() override;

 private:
  /// For each child.
  std::vector<Refs<Drawable>> drawables_;
  /// As a share of the stretch.
  float travelled_ = 0;
};
