// Turns a model's shapes into triangles, and gathers them in one mesh.
#pragma once

#include <functional>

#include "engine/render/Mesh.h"

struct ModelShape;

class Sculptor {
 public:
  /// With `mirror`, the shape's twin on the other side.
  void Add(const ModelShape& shape, Color color, bool mirror);
  std::shared_ptr<Mesh> Finish() { return Mesh::FromVertices(std::move(vertices_), std::move(indices_)); }

 private:
  struct Point {
    Vec3 position, normal;
  };
  /// Gives the point at an angle round the shape and a share of the way along it.
  using Surface = std::function<Point(Vec2 direction, float along)>;

  void AddBall(Vec3 centre, float radius, float cut, float squareness);
  void AddDrum(float taper);
  void AddTube(const std::vector<Vec4>& course);
  void AddPlate(const std::vector<Vec4>& outline);
  void AddSurface(int sides, int bands, const Surface& surface);
  void AddFacet(Vec3 a, Vec3 b, Vec3 c, float facing);
  void AddVertex(Point point);
  int SidesFor(float radius) const;

  std::vector<MeshVertex> vertices_;
  Mesh::Indices indices_;

  // Of the shape that is being added.
  Mat4 placement_{1};
  glm::mat3 normalPlacement_{1};
  float scale_ = 1;
  Color color_;
};
