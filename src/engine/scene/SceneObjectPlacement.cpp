// The position, rotation and scale of a scene object.

#include "engine/scene/SceneObject.h"
#include "engine/scene/TriggerWorld.h"

void SceneObject::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  // A move alone changes only the place in the matrix: worked out as the whole product would, it comes out
  // the same to the bit.
  if (!moved_) {
    if (Parent()) {
      worldMatrix_[3] = PlacedUnder(parent_->WorldMatrix(), position);
    } else {
      worldMatrix_[3] = Vec4(position, 1);
    }
    asWorldKnown_ = false;
    if (triggerSlot_ < kManyTriggerSlots) TriggerWorld::Current().Follow(triggerSlot_, *this);
    if (!std::exchange(belowMoved_, true)) {
      for (const auto& child : children_) child->MarkMoved();
    }
    return;
  }
  MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  localRotation_ = glm::normalize(rotation);
  localAngles_ = AnglesFromRotation(localRotation_);
  MarkMoved();
}

void SceneObject::SetLocalAngles(Vec3 degrees) {
  localAngles_ = degrees;
  localRotation_ = RotationFromAngles(degrees);
  MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  MarkMoved();
}

Quat SceneObject::Rotation() const {
  return Parent() ? parent_->Rotation() * localRotation_ : localRotation_;
}

Vec3 SceneObject::WorldScale() const { return Parent() ? parent_->WorldScale() * localScale_ : localScale_; }

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(Parent() ? parent_->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
  SetLocalRotation(Parent() ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  const glm::mat3* inverse = InverseAxes();
  return inverse ? *inverse * (worldPoint - Vec3(worldMatrix_[3])) : Vec3(0);
}

bool SceneObject::StandsAsTheWorld() const {
  const Mat4& world = WorldMatrix();
  if (!asWorldKnown_) {
    asWorld_ = world == Mat4(1);
    asWorldKnown_ = true;
  }
  return asWorld_;
}

const glm::mat3* SceneObject::InverseAxes() const {
  const Mat4& world = WorldMatrix();
  if (!inverseKnown_) {
    const glm::mat3 axes(world);
    flat_ = glm::determinant(axes) == 0;  // scaled to nothing
    if (!flat_) inverseAxes_ = glm::inverse(axes);
    inverseKnown_ = true;
  }
  return flat_ ? nullptr : &inverseAxes_;
}

const Mat4& SceneObject::WorkOutWorldMatrix() const {
  Mat4 local = glm::mat4_cast(localRotation_);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
  local[3] = Vec4(localPosition_, 1);
  worldMatrix_ = Parent() ? parent_->WorldMatrix() * local : local;
  moved_ = false;
  inverseKnown_ = asWorldKnown_ = false;
  // An ancestor unsure of what is below it has no sure one above it: those were all worked out just now.
  for (const SceneObject* above = parent_; above && above->belowMoved_; above = above->parent_)
    above->belowMoved_ = false;
  return worldMatrix_;
}

// An object that is marked has all below it marked, since a matrix is never worked out without its parent's.
// The objects below one that was marked last, and whose matrices nobody read since, need no visit either.
void SceneObject::MarkMoved() {
  if (std::exchange(moved_, true)) return;
  if (triggerSlot_ < kManyTriggerSlots) TriggerWorld::Current().Forget(triggerSlot_, *this);
  if (std::exchange(belowMoved_, true)) return;
  for (const auto& child : children_) child->MarkMoved();
}
