/*
 * Compares each touch of the frame with the record kept from the previous frame and raises finger
 * events from the difference. OnFrame finds the old record by finger id, lets RaiseEvents act on
 * it, then overwrites it with the new values and collects it for the next frame. RaiseRelease
 * decides at the end of a touch whether it was a drag or a tap. The ray queries are static and use
 * none of this state.
 */
#include "framework/input/InputManager.h"

#include <limits>

#include "engine/render/Camera.h"
#include "engine/scene/Trigger.h"
#include "engine/ui/DevOverlay.h"

namespace RUverevave {
namespace {

// Both public ray queries go through here, so they share one ray length and agree on what counts
// as a hit.
std::optional<Vec3> CastRay(Vec2 screenPosition, const Camera& camera, const Trigger& collider) {
  constexpr float kRayLength = 1000;
  const Ray ray = camera.ScreenRay(screenPosition);
  return collider.Raycast(ray.origin, ray.direction, kRayLength);
}

}  // namespace

TouchInfo InputManager::GetTouchByFinger(int fingerId) const {
  for (const TouchInfo& touch : touches_) {
    if (touch.fingerId == fingerId) return touch;
  }
  return INVALID_TOUCH;
}

Vec2 InputManager::GetCursorPos(int fingerId, Vec2 fallback) const {
  const TouchInfo touch = GetTouchByFinger(fingerId);
  return touch.fingerId == INVALID_TOUCH.fingerId ? fallback : touch.position;
}

Vec3 InputManager::GetRayCastPosition(Vec2 screenPosition, const Camera& camera, const Trigger& collider) {
  return CastRay(screenPosition, camera, collider).value_or(Vec3(std::numeric_limits<float>::lowest()));
}

bool InputManager::RayCastOnCollider(Vec2 screenPosition, const Camera& camera, const Trigger& collider) {
  return CastRay(screenPosition, camera, collider).has_value();
}

void InputManager::OnFrame() {
  std::vector<TouchInfo> records;
  for (const Touch& touch : Input::Current().Touches()) {
    TouchInfo record = GetTouchByFinger(touch.fingerId);
    // A touch that begins on a developer panel is the panel's until it ends.
    const bool isOurs = touch.phase == TouchPhase::Began ? !DevOverlay::Current().HasPointer()
                                                         : record.fingerId == touch.fingerId;
    // A skipped touch leaves no record, so its later phases find none under its id and are skipped
    // as well.
    if (!isOurs) continue;
    // Must come before the fields are overwritten: record.position is still that of the previous
    // frame, which OnFingerDragBegin passes on and RaiseRelease measures from. Handlers that ask
    // for touches also still see the previous frame's list.
    RaiseEvents(touch, record);
    record.deltaPosition = touch.delta;
    record.deltaTime = touch.deltaTime;
    record.fingerId = touch.fingerId;
    record.phase = touch.phase;
    record.position = record.rawPosition = touch.position;
    record.tapCount = touch.tapCount;
    records.push_back(record);
  }
  touches_ = std::move(records);
}

void InputManager::RaiseEvents(const Touch& touch, TouchInfo& record) const {
  switch (touch.phase) {
    case TouchPhase::Began:
      OnFingerDown.Raise(touch.fingerId, touch.position);
      record.isDragging = record.isHiding = false;
      break;
    case TouchPhase::Moved:
      // The first move raises OnFingerDragBegin alone and OnFingerDragMove follows from the
      // second: Began, Moved, Moved gives down, drag begin, drag move.
      if (record.isDragging) {
        OnFingerDragMove.Raise(touch.fingerId, touch.position, touch.delta);
      } else if (!record.isHiding) {
        OnFingerDragBegin.Raise(touch.fingerId, touch.position, record.position);
      }
      record.isDragging = true;
      break;
    case TouchPhase::Stationary:
      if (record.isDragging && !record.isHiding) OnFingerDragStand.Raise(touch.fingerId);
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      if (!record.isHiding) RaiseRelease(touch, record);
      record.isDragging = record.isHiding = false;
      break;
  }
}

void InputManager::RaiseRelease(const Touch& touch, const TouchInfo& record) const {
  if (record.isDragging) {
    OnFingerDragEnd.Raise(touch.fingerId, touch.position);
  } else if (glm::distance(record.position, touch.position) >= DRAG_THRESHOLD) {
    OnFingerDragBegin.Raise(touch.fingerId, touch.position, record.position);
    OnFingerDragEnd.Raise(touch.fingerId, touch.position);
  } else {
    OnFingerTap.Raise(touch.fingerId, touch.position);
  }
  OnFingerUp.Raise(touch.fingerId, touch.position);
}

}  // namespace RUverevave

REGISTER_COMPONENT(RUverevave::InputManager);
