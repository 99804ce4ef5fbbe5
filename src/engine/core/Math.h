// Vectors, rotations and rectangles. x points right, y up and z away from the viewer; angles are degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// An upright rectangle from its bottom left to its top right corner.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

/// The turn about z, then x, then y.
Quat RotationFromAngles(Vec3 degrees);
Vec3 AnglesFromRotation(Quat rotation);

inline float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

template <class T>
T Lerp(const T& from, const T& to, float share) {
  return from * (1 - share) + to * share;
}
