// An upright box around something.
#pragma once

#include "engine/core/Math.h"

struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }

  /// The upright box around this one after it has been moved, turned and scaled.
  Bounds Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    Vec3 reach{0};
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (Size()[axis] / 2);
    return {center - reach, center + reach};
  }
};
