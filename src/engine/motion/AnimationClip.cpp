/*
 * Builds tracks out of curves: Drive wraps a curve, a channel and a descendant's name in a
 * closure, which poses the object when called with a root and a time.
 */
#include "engine/motion/AnimationClip.h"

#include "engine/scene/SceneObject.h"

namespace {

Vec3 WithAxis(Vec3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

void Pose(SceneObject& object, AnimationClip::Channel channel, float value) {
  using enum AnimationClip::Channel;
  // AngleY less AngleX gives 1, the index into the vector, so the order of the enumerators matters
  // here and in the comparisons below.
  const auto axisFrom = [channel](AnimationClip::Channel first) { return int(channel) - int(first); };
  if (channel <= Z) {
    object.SetLocalPosition(WithAxis(object.LocalPosition(), axisFrom(X), value));
  } else if (channel <= AngleZ) {
    object.SetLocalAngles(WithAxis(object.LocalAngles(), axisFrom(AngleX), value));
  } else if (channel == Scale) {
    object.SetLocalScale(value);
  } else {
    object.SetLocalScale(WithAxis(object.LocalScale(), axisFrom(ScaleX), value));
  }
}

}  // namespace

AnimationClip& AnimationClip::Drive(std::string descendant, Channel channel, Curve curve) {
  length = std::max(length, curve.EndTime());
  tracks.emplace_back(
      [descendant = std::move(descendant), channel, curve = std::move(curve)](SceneObject& root, float time) {
        // Looked up on each call, so the track holds no pointer to an object; a descendant that is
        // missing is skipped.
        SceneObject* object = descendant.empty() ? &root : root.FindDescendant(descendant);
        if (object) Pose(*object, channel, curve.At(time));
      });
  return *this;
}
