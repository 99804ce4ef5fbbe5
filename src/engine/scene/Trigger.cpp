/*
 * Ties a box to the transform of its object and tells the trigger world when the box comes, goes,
 * jumps or changes shape.
 */
#include "engine/scene/Trigger.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TriggerWorld.h"

Trigger::Box Trigger::WorldBox() const {
  // The absolute value keeps the box of a mirrored object usable: size 2 at scale -3 gives a half
  // size of 3, not -3.
  return {Object().ToWorld(center_), glm::abs(size_ * Object().WorldScale()) * 0.5f};
}

void Trigger::SetSize(Vec3 size) {
  size_ = size;
  if (TriggerWorld::Exists()) TriggerWorld::Current().Reshaped(*this);
}

void Trigger::SetCenter(Vec3 center) {
  center_ = center;
  if (TriggerWorld::Exists()) TriggerWorld::Current().Reshaped(*this);
}

std::optional<Vec3> Trigger::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
  const Box box = WorldBox();
  const Vec3 way = direction * maxDistance;
  const auto entry = FirstTouch(origin - box.center, way, box.halfSize);
  // An origin inside the box has entry 0, so the origin itself is returned.
  if (!entry) return std::nullopt;
  return origin + way * *entry;
}

void Trigger::Teleport() { TriggerWorld::Current().Teleport(*this); }

void Trigger::OnEnable() { TriggerWorld::Current().Add(*this); }

void Trigger::OnDisable() { TriggerWorld::Current().Remove(*this); }

REGISTER_COMPONENT(Trigger);
