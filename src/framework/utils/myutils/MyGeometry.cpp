#include "framework/utils/myutils/MyGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Whether `counts(from, to)` holds for an odd number of the polygon's edges.
template <class Test>
bool OddEdgesCount(const std::vector<Vec3>& polygon, Test counts) {
  bool isOdd = false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    if (counts(i == 0 ? polygon.back() : polygon[i - 1], polygon[i])) isOdd = !isOdd;
  }
  return isOdd;
}

}  // namespace

float MyGeometry::normalAngle(float angle) {
  const float rest = std::fmod(angle, 360.f);
  return rest < 0 ? std::fmod(rest + 360, 360.f) : rest;
}

float MyGeometry::normalAngle2(float angle) {
  const float rest = std::fmod(angle, 360.f);
  if (rest > 180) return rest - 360;
  return rest < -180 ? rest + 360 : rest;
}

Vec3 MyGeometry::normalEuler(Vec3 angles) {
  return {normalAngle2(angles.x), normalAngle2(angles.y), normalAngle2(angles.z)};
}

float MyGeometry::AngleBetween(Vec3 a, Vec3 b) {
  return std::abs(glm::degrees(std::atan2(Cross(a, b), glm::dot(Vec2(a), Vec2(b)))));
}

Quat MyGeometry::GetRotationByDir(Vec3 direction) {
  return RotationFromAngles({0, 0, -glm::degrees(std::atan2(direction.x, direction.y))});
}

Quat MyGeometry::GetRotationByDir3D(Vec3 direction) {
  return RotationFromAngles({0, glm::degrees(std::atan2(direction.x, direction.z)), 0});
}

bool MyGeometry::IsPointInPolygon(const std::vector<Vec3>& polygon, Vec3 point) {
  return OddEdgesCount(polygon, [&](Vec3 from, Vec3 to) {
    if ((point.y > to.y) == (point.y > from.y)) return false;
    return point.x > to.x + (point.y - to.y) / (from.y - to.y) * (from.x - to.x);
  });
}

bool MyGeometry::IsInPolygon(const std::vector<Vec3>& polygon, Vec3 point) {
  if (polygon.size() < 3) return false;
  return OddEdgesCount(polygon, [&](Vec3 from, Vec3 to) {
    if ((to.x < point.x) != (point.x <= from.x)) return false;
    const Vec3 left = to.x > from.x ? from : to;
    const Vec3 right = to.x > from.x ? to : from;
    const float base = std::trunc(left.z);
    return (point.z - base) * (right.x - left.x) < (right.z - base) * (point.x - left.x);
  });
}

bool MyGeometry::LineIntersectsLine(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
  const float determinant = Cross(a2 - a1, b2 - b1);
  if (determinant == 0) return false;
  const float alongA = Cross(b2 - b1, a1 - b1) / determinant;
  const float alongB = Cross(a2 - a1, a1 - b1) / determinant;
  return alongA >= 0 && alongA <= 1 && alongB >= 0 && alongB <= 1;
}

bool MyGeometry::LineIntersectsRect(Vec2 p1, Vec2 p2, const Rect& rect) {
  const Vec2 corners[] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
  for (int i = 0; i < 4; ++i) {
    if (LineIntersectsLine(p1, p2, corners[i], corners[(i + 1) % 4])) return true;
  }
  return rect.Contains(p1) && rect.Contains(p2);
}

Vec3 MyGeometry::ProjectPointLine(Vec3 point, Vec3 start, Vec3 end) {
  constexpr float kShortestLength = 0.000001f;
  const float length = glm::distance(start, end);
  const Vec3 direction = length > kShortestLength ? (end - start) / length : end - start;
  return start + direction * std::clamp(glm::dot(direction, point - start), 0.f, length);
}

float MyGeometry::DistancePointLine(Vec3 point, Vec3 start, Vec3 end) {
  return glm::distance(point, ProjectPointLine(point, start, end));
}
