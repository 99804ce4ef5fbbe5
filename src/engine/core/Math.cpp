/*
 * Turns angles in degrees into a quaternion and back.
 */
#include "engine/core/Math.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

Quat RotationFromAngles(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 AnglesFromRotation(Quat rotation) {
  Vec3 angles;
  // Takes the axes in the order multiplied above, or the angles would not rebuild the rotation.
  glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), angles.y, angles.x, angles.z);
  return glm::degrees(angles);
}
