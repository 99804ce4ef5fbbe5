// Turns the engine's touches into finger events: down, up, tap and drag. Positions are screen pixels.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/device/Input.h"
#include "engine/scene/Component.h"

class Camera;

namespace RUverevave {

struct TouchInfo {
  Vec2 deltaPosition{0};
  float deltaTime = 0;
  int fingerId = -1;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 rawPosition{0};
  int tapCount = 0;
  bool isDragging = false;
  /// Suppresses the drag and release events of this touch.
  bool isHiding = false;
};

class InputManager : public Component {
 public:
  static constexpr float DRAG_THRESHOLD = 0.001f;
  static constexpr TouchInfo INVALID_TOUCH{};

  // Each event begins with the finger's id and, but for the stand, its position.
  Event<int, Vec2> OnFingerDown, OnFingerUp, OnFingerDragEnd, OnFingerTap;
  /// Also gives the position of the previous frame.
  Event<int, Vec2, Vec2> OnFingerDragBegin;
  /// Also gives the movement since the previous frame.
  Event<int, Vec2, Vec2> OnFingerDragMove;
  Event<int> OnFingerDragStand;

  void Init() { touches_.clear(); }

  const std::vector<TouchInfo>& touches() const { return touches_; }
  int touchCount() const { return int(touches_.size()); }
  TouchInfo GetTouch(int index) const { return touches_.at(index); }
  TouchInfo GetTouchByFinger(int fingerId) const;
  Vec2 GetCursorPos(int fingerId, Vec2 fallback) const;

  /// The lowest float in each coordinate when the ray misses.
  static Vec3 GetRayCastPosition(Vec2 screenPosition, const Camera& camera, const Trigger& collider);
  static bool RayCastOnCollider(Vec2 screenPosition, const Camera& camera, const Trigger& collider);

  void OnFrame() override;
  /// Ahead of the components that the events steer, so that they follow the finger in the same frame.
  int FrameOrder() const override { return -100; }

 private:
  void RaiseEvents(const Touch& touch, TouchInfo& record) const;
  void RaiseRelease(const Touch& touch, const TouchInfo& record) const;

  std::vector<TouchInfo> touches_;
};

}  // namespace RUverevave
