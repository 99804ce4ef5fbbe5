// Triangles that never change, shared by the renderers that show them. Both sides of each are drawn.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Bounds.h"
#include "engine/render/GpuObject.h"

struct MeshVertex {
  Vec3 position{0};
  Color color = colors::kWhite;
  Vec2 uv{0};  ///< from the texture's top left
  /// Left at zero, it is worked out from the triangles, whose fronts are the sides seen clockwise.
  Vec3 normal{0};
};

class Mesh {
 public:
  using Indices = std::vector<std::uint32_t>;

  /// Each part is drawn with a material of its own. Throws for an index that names no vertex.
  Mesh(std::vector<MeshVertex> vertices, const std::vector<Indices>& parts);

  /// Without indices, every three vertices are a triangle.
  static std::shared_ptr<Mesh> FromVertices(std::vector<MeshVertex> vertices, Indices indices = {});
  // These are centred on the origin. Their vertex colours run from `bottom` to `top`.
  /// In the xy plane, facing a camera that looks along +z.
  static std::shared_ptr<Mesh> Quad(Vec2 size = Vec2(1), Color bottom = colors::kWhite,
                                    Color top = colors::kWhite);
  static std::shared_ptr<Mesh> Box(Vec3 size = Vec3(1), Color bottom = colors::kWhite,
                                   Color top = colors::kWhite);
  /// Open at the base, with its tip upwards: also a beam of light.
  static std::shared_ptr<Mesh> Cone(float radius, float height, int sides = 16, Color bottom = colors::kWhite,
                                    Color top = colors::kWhite);
  static std::shared_ptr<Mesh> Cylinder(float radius, float height, int sides = 16,
                                        Color bottom = colors::kWhite, Color top = colors::kWhite);
  static std::shared_ptr<Mesh> Sphere(float radius, int sides = 16, Color bottom = colors::kWhite,
                                      Color top = colors::kWhite);

  /// The same triangles over other vertices.
  std::shared_ptr<Mesh> WithVertices(std::vector<MeshVertex> vertices) const;

  const std::vector<MeshVertex>& Vertices() const { return vertices_; }
  std::size_t PartCount() const { return partStarts_.size() - 1; }
  const Bounds& LocalBounds() const { return bounds_; }

  /// For the pipeline, once it has chosen a program.
  void Submit(std::size_t part);

 private:
  void FillMissingNormals();
  void Upload();

  std::vector<MeshVertex> vertices_;
  Indices indices_;
  std::vector<std::size_t> partStarts_{0};
  Bounds bounds_;
  GpuObject layout_{GpuObject::Kind::VertexArray};
  GpuObject vertexBuffer_{GpuObject::Kind::Buffer}, indexBuffer_{GpuObject::Kind::Buffer};
};
