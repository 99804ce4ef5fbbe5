// An object's local placement, recorded so that an animation can start from it and return to it.
#pragma once

#include "engine/scene/SceneObject.h"

struct Pose {
  static Pose Of(const SceneObject& object) {
    return {object.LocalPosition(), object.LocalAngles(), object.LocalScale()};
  }

  Vec3 oPosition{0}, oEulerAngles{0}, oScale{0};
};
