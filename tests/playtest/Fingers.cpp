/*
 * Puts presses and releases into the input and runs a frame after each step.
 */
#include "playtest/Fingers.h"

#include "engine/device/Input.h"
#include "playtest/Playtest.h"

void TapAt(Playtest& playtest, const std::vector<Vec2>& points) {
  constexpr int kFirstFinger = 1;  // the one before it may be dragging
  for (int i = 0; i < std::ssize(points); ++i) Input::Current().FingerDown(points[i], kFirstFinger + i);
  // Without a frame between down and up, the press and its release would reach the game together.
  playtest.Frame();
  for (int i = 0; i < std::ssize(points); ++i) Input::Current().FingerUp(kFirstFinger + i);
  playtest.Frame();
}

void PressBackKey(Playtest& playtest) {
  Input::Current().Press(Key::Back);
  playtest.Frame();
}
