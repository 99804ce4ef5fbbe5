/*
 * Gathers input between frames and releases it one frame at a time. Finger changes queue in
 * changes_, while keys, text and wheel collect in next_. BeginFrame makes next_ current, drops the
 * touches that are over, and applies queued changes in order until one has to wait.
 */
#include "engine/device/Input.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

bool Input::WasPressed(Key key) const { return std::ranges::find(now_.keys, key) != now_.keys.end(); }

void Input::FingerDown(Vec2 position, int fingerId) {
  changes_.push_back({fingerId, TouchPhase::Began, position});
}

void Input::FingerMove(Vec2 position, int fingerId) {
  changes_.push_back({fingerId, TouchPhase::Moved, position});
}

void Input::FingerUp(int fingerId) { changes_.push_back({fingerId, TouchPhase::Ended}); }

// Changes still waiting are dropped, so a finger whose start was among them is never seen.
void Input::CancelTouches() {
  changes_.clear();
  for (const Touch& touch : touches_) changes_.push_back({touch.fingerId, TouchPhase::Canceled});
}

void Input::Scroll(Vec2 position, float notches) {
  // The pointer moves at once, while the wheel waits for the next frame.
  pointer_ = position;
  next_.wheel += notches;
}

void Input::BeginFrame() {
  now_ = std::exchange(next_, {});
  std::erase_if(touches_, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : touches_) {
    const bool changedLastFrame = touch.phase != TouchPhase::Stationary;
    // Time adds up while a finger rests and restarts after a change: at 0.02 seconds a frame, the
    // frames after a move read 0.02, 0.04, 0.06.
    touch.deltaTime = (changedLastFrame ? 0 : touch.deltaTime) + Time::RealDelta();
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  while (!changes_.empty() && Apply(changes_.front())) changes_.pop_front();
}

// False when the change has to wait for the next frame.
bool Input::Apply(const FingerChange& change) {
  const auto touch = std::ranges::find(touches_, change.fingerId, &Touch::fingerId);
  if (touch == touches_.end()) {
    // A move or an end for an unknown finger is used up without effect. If it waited, it would
    // block the queue for good.
    if (change.phase != TouchPhase::Began) return true;
    touches_.push_back({change.fingerId, TouchPhase::Began, change.position});
    pointer_ = change.position;
    return true;
  }
  // A touch that began or ended in this frame takes nothing more. What is queued behind waits too,
  // even for other fingers, which keeps the order.
  if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;

  if (change.phase == TouchPhase::Ended || change.phase == TouchPhase::Canceled) {
    // The end waits a frame, so that the last movement is seen first.
    if (touch->phase == TouchPhase::Moved) return false;
    touch->phase = change.phase;
  } else if (change.position != touch->position) {
    touch->phase = TouchPhase::Moved;
    // Moves within one frame add up: x from 10 to 14 to 20 gives a delta of 10.
    touch->delta += change.position - touch->position;
    pointer_ = touch->position = change.position;
  }
  return true;
}
