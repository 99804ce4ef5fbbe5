/*
 * Builds the ready-made meshes from two pieces: flat faces and outlines turned about the y axis.
 * Each factory collects vertices and indices in a local Shape, whose Finish colours them by height
 * and moves them into FromVertices, so a Shape is spent afterwards. Turned pieces bring their own
 * normals, while faces leave theirs at zero for the mesh to work out from the winding.
 */
#include <numbers>
#include <numeric>

#include "engine/render/Mesh.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A point of the outline that is turned about the y axis; x is its distance from the axis.
struct OutlinePoint {
  Vec2 position;
  Vec2 normal;
};

struct Shape {
  std::vector<MeshVertex> vertices;
  Mesh::Indices indices;

  // `right` and `up` are whole edges, not halves. The corners go bottom left, top left, top right,
  // bottom right, which is clockwise from the front.
  void AddFace(Vec3 center, Vec3 right, Vec3 up) {
    const auto first = std::uint32_t(vertices.size());
    for (const Vec2 uv : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}) {
      vertices.push_back({.position = center + right * (uv.x - 0.5f) + up * (0.5f - uv.y), .uv = uv});
    }
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }

  // The outline runs from the top down.
  void AddTurned(const std::vector<OutlinePoint>& outline, int sides) {
    sides = std::max(sides, 3);
    const auto rows = std::uint32_t(outline.size());
    // The first column is repeated at the end with u = 1. Sharing it would run the texture
    // backwards across the last side.
    for (int side = 0; side <= sides; ++side) {
      const float u = float(side) / float(sides);
      const auto turned = [angle = 2 * kPi * u](Vec2 p) {
        return Vec3(p.x * std::cos(angle), p.y, p.x * std::sin(angle));
      };
      for (std::uint32_t row = 0; row < rows; ++row) {
        const auto here = std::uint32_t(vertices.size());
        vertices.push_back({.position = turned(outline[row].position),
                            .uv = {u, float(row) / float(rows - 1)},
                            .normal = turned(outline[row].normal)});
        // Here - rows is the same row one column back. With two rows, vertex 3 adds 3, 1, 0 and 3,
        // 0, 2.
        if (side == 0 || row == 0) continue;
        indices.insert(indices.end(), {here, here - rows, here - rows - 1, here, here - rows - 1, here - 1});
      }
    }
  }

  std::shared_ptr<Mesh> Finish(float height, Color bottom, Color top) {
    for (MeshVertex& vertex : vertices) {
      // For a height of 2, y = -1 gives 0 and y = 1 gives 1. A flat shape is all `bottom`.
      vertex.color = Lerp(bottom, top, height == 0 ? 0 : vertex.position.y / height + 0.5f);
    }
    return Mesh::FromVertices(std::move(vertices), std::move(indices));
  }
};

}  // namespace

std::shared_ptr<Mesh> Mesh::FromVertices(std::vector<MeshVertex> vertices, Indices indices) {
  if (indices.empty()) {
    indices.resize(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);
  }
  return std::make_shared<Mesh>(std::move(vertices), std::vector<Indices>{std::move(indices)});
}

std::shared_ptr<Mesh> Mesh::Quad(Vec2 size, Color bottom, Color top) {
  Shape shape;
  shape.AddFace(Vec3(0), {size.x, 0, 0}, {0, size.y, 0});
  return shape.Finish(size.y, bottom, top);
}

std::shared_ptr<Mesh> Mesh::Box(Vec3 size, Color bottom, Color top) {
  const Vec3 x{size.x, 0, 0}, y{0, size.y, 0}, z{0, 0, size.z};
  Shape shape;
  // Reversing one edge for the opposite face keeps its winding clockwise from outside.
  for (const float side : {1.0f, -1.0f}) {
    shape.AddFace(z * (-side / 2), x * side, y);
    shape.AddFace(x * (side / 2), z * side, y);
    shape.AddFace(y * (side / 2), x, z * side);
  }
  return shape.Finish(size.y, bottom, top);
}

std::shared_ptr<Mesh> Mesh::Cone(float radius, float height, int sides, Color bottom, Color top) {
  // Perpendicular to the slope (radius, -height), as height * radius - radius * height is 0.
  const Vec2 normal{height, radius};
  Shape shape;
  shape.AddTurned({{{0, height / 2}, normal}, {{radius, -height / 2}, normal}}, sides);
  return shape.Finish(height, bottom, top);
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int sides, Color bottom, Color top) {
  const float y = height / 2;
  Shape shape;
  // Caps and wall repeat the rim's vertices with different normals, which keeps the edges hard.
  shape.AddTurned({{{0, y}, {0, 1}}, {{radius, y}, {0, 1}}}, sides);
  shape.AddTurned({{{radius, y}, {1, 0}}, {{radius, -y}, {1, 0}}}, sides);
  shape.AddTurned({{{radius, -y}, {0, -1}}, {{0, -y}, {0, -1}}}, sides);
  return shape.Finish(height, bottom, top);
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int sides, Color bottom, Color top) {
  // Half a turn needs half the sides: 16 give 8 bands of 22.5 degrees. A single band would
  // collapse onto the axis.
  const int bands = std::max(sides / 2, 2);
  std::vector<OutlinePoint> outline;
  for (int i = 0; i <= bands; ++i) {
    const float angle = kPi * float(i) / float(bands);
    const Vec2 normal{std::sin(angle), std::cos(angle)};
    outline.push_back({normal * radius, normal});
  }
  Shape shape;
  shape.AddTurned(outline, sides);
  return shape.Finish(2 * radius, bottom, top);
}
