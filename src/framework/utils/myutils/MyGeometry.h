// Angles, polygons, segments and grids. Angles are degrees.
#pragma once

#include <vector>

#include "engine/core/Math.h"

struct MyGeometry {
  /// From 0 up to but without 360.
  static float normalAngle(float angle);
  /// From -180 to 180.
  static float normalAngle2(float angle);
  static Vec3 normalEuler(Vec3 angles);
  /// In the xy plane.
  static float AngleBetween(Vec3 a, Vec3 b);
  /// About z, turning +y to the direction.
  static Quat GetRotationByDir(Vec3 direction);
  /// About y, turning +z to the direction.
  static Quat GetRotationByDir3D(Vec3 direction);

  /// In the xy plane.
  static bool IsPointInPolygon(const std::vector<Vec3>& polygon, Vec3 point);
  /// In the xz plane. Coarse: each edge's left end counts by the whole part of its z.
  static bool IsInPolygon(const std::vector<Vec3>& polygon, Vec3 point);
  static bool LineIntersectsLine(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
  static bool LineIntersectsRect(Vec2 p1, Vec2 p2, const Rect& rect);
  /// The nearest point of the segment.
  static Vec3 ProjectPointLine(Vec3 point, Vec3 start, Vec3 end);
  static float DistancePointLine(Vec3 point, Vec3 start, Vec3 end);
  static float SqrMagnitude(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b); }

  static Vec3 WorldToUI(Vec3 position) { return position * kUiUnitsPerWorldUnit; }
  static Vec3 UIToWorld(Vec3 position) { return position / kUiUnitsPerWorldUnit; }

  /// All rows have the same length.
  template <class T>
  static std::vector<std::vector<T>> RotateMatrixCounterClockwise(const std::vector<std::vector<T>>& rows) {
    const std::size_t columns = rows.empty() ? 0 : rows[0].size();
    std::vector<std::vector<T>> turned(columns);
    for (std::size_t i = 0; i < columns; ++i) {
      for (const auto& row : rows) turned[i].push_back(row.at(columns - 1 - i));
    }
    return turned;
  }

 private:
  static constexpr float kUiUnitsPerWorldUnit = 100;
};
