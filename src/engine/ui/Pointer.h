// What a component derives from, besides Component, to hear of touches on its widget or on those below it.
#pragma once

#include "engine/core/Math.h"

/// In screen pixels.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
  /// Since the last event of the drag.
  Vec2 delta{0};
  int fingerId = 0;
};

/// A touch goes to all press handlers of the nearest object that has any.
class PressHandler {
 public:
  /// While false, presses go to the handlers above.
  virtual bool TakesPress() const { return true; }
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// Follows every down: when the finger lifts, a drag takes over or the widget is switched off.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  /// After the up, when the finger lifted over the widget and dragged nothing.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

 protected:
  ~PressHandler() = default;
};

/// A drag goes to all drag handlers of the nearest object where one wants its direction.
class DragHandler {
 public:
  virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
  /// A finger came down and may drag. True when that touch is spent on stopping a motion and must not click.
  virtual bool OnGrab() { return false; }
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  /// Upwards is positive.
  virtual void OnWheel(float /*notches*/) {}

 protected:
  ~DragHandler() = default;
};
