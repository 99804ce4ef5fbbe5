// What one pass of drawing looks through, and the air and light of the scene that it sees.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// Grows linearly from none at the distance `start` from the camera to full at `end`.
struct Fog {
  bool enabled = false;
  Color color{0.5f, 0.5f, 0.5f};
  float start = 0, end = 300;
};

/// One distant light, for lit materials.
struct Lighting {
  Vec3 towardsLight{-0.4f, 0.8f, -0.45f};
  /// The brightness of faces turned away from it.
  float ambient = 0.45f;
};

struct View {
  /// In pixels of the target, from its bottom left.
  Rect viewport;
  Mat4 worldToView{1};
  Mat4 projection{1};
  bool depthTested = false;
  Fog fog;
  Lighting lighting;

  // The viewer's axes in the world.
  Vec3 Right() const { return glm::transpose(worldToView)[0]; }
  Vec3 Up() const { return glm::transpose(worldToView)[1]; }

  bool HasPerspective() const { return projection[2][3] != 0; }
  /// The direction, of any length, in which the viewer sees a point.
  Vec3 Towards(Vec3 point) const {
    const Vec3 seen = HasPerspective() ? Vec3(worldToView * Vec4(point, 1)) : Vec3(0, 0, 1);
    return seen * glm::mat3(worldToView);
  }
};
