// The touches, keys and typed text of this frame. Positions are pixels from the bottom left.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class Key { Back, Backspace, Enter };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};
  float deltaTime = 0;
  int tapCount = 1;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

class Input : public Service<Input> {
 public:
  const std::vector<Touch>& Touches() const { return touches_; }
  /// Where a finger was last seen.
  Vec2 PointerPosition() const { return pointer_; }
  bool WasPressed(Key key) const;
  const std::string& TypedText() const { return now_.text; }
  /// Notches of the mouse wheel; upwards is positive.
  float Wheel() const { return now_.wheel; }

  // Fed by the window or a script, and seen from the next frame on. A touch that begins and ends between
  // two frames takes two, so that both are seen.
  void FingerDown(Vec2 position, int fingerId = 0);
  void FingerMove(Vec2 position, int fingerId = 0);
  void FingerUp(int fingerId = 0);
  void CancelTouches();
  void Press(Key key) { next_.keys.push_back(key); }
  void Type(std::string_view text) { next_.text += text; }
  void Scroll(Vec2 position, float notches);

  void BeginFrame();

 private:
  struct FingerChange {
    int fingerId;
    TouchPhase phase;
    Vec2 position{0};
  };
  struct Keyboard {
    std::vector<Key> keys;
    std::string text;
    float wheel = 0;
  };

  bool Apply(const FingerChange& change);

  std::vector<Touch> touches_;
  std::deque<FingerChange> changes_;
  Keyboard now_, next_;
  Vec2 pointer_{0};
};
