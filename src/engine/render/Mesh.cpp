/*
 * Holds triangles in memory and copies them to the graphics context when first drawn. The
 * constructor joins the index lists of all parts into one, checks them, and then derives the
 * bounds and normals. `Submit` draws one part as a range of that list, uploading first if the
 * present context has no copy.
 */
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "engine/render/Program.h"

Mesh::Mesh(std::vector<MeshVertex> vertices, const std::vector<Indices>& parts)
    : vertices_(std::move(vertices)) {
  for (const Indices& part : parts) {
    // Leftover indices that make no whole triangle are dropped. Parts of 7 and 6 indices keep 6
    // each, and the ends stored are 6 and 12.
    indices_.insert(indices_.end(), part.begin(), part.end() - std::ptrdiff_t(part.size() % 3));
    partStarts_.push_back(indices_.size());
  }
  // This must come before the normals are filled, which looks up vertices by these indices
  // unchecked.
  if (std::ranges::any_of(indices_, [&](std::uint32_t index) { return index >= vertices_.size(); })) {
    throw std::out_of_range("A mesh's index names no vertex");
  }
  // Starts from a real vertex, so that the box does not stretch to the origin.
  if (!vertices_.empty()) bounds_ = {vertices_[0].position, vertices_[0].position};
  for (const MeshVertex& vertex : vertices_) {
    bounds_ = {glm::min(bounds_.min, vertex.position), glm::max(bounds_.max, vertex.position)};
  }
  FillMissingNormals();
}

std::shared_ptr<Mesh> Mesh::WithVertices(std::vector<MeshVertex> vertices) const {
  std::vector<Indices> parts;
  for (std::size_t part = 0; part < PartCount(); ++part) {
    parts.emplace_back(indices_.data() + partStarts_[part], indices_.data() + partStarts_[part + 1]);
  }
  // The constructor checks the old indices against the new vertices and throws if there are too
  // few.
  return std::make_shared<Mesh>(std::move(vertices), parts);
}

void Mesh::FillMissingNormals() {
  std::vector<Vec3> sums(vertices_.size(), Vec3(0));
  for (std::size_t i = 0; i < indices_.size(); i += 3) {
    const auto corner = [&](int n) { return vertices_[indices_[i + n]].position; };
    // The cross product is as long as twice the triangle's area, so larger triangles weigh more in
    // the sum.
    const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    for (int n = 0; n < 3; ++n) sums[indices_[i + n]] += normal;
  }
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    if (vertices_[i].normal != Vec3(0)) continue;
    // A vertex of no triangle, or only of flat ones without area, has no direction to take and
    // points up.
    vertices_[i].normal = glm::length(sums[i]) > 0 ? glm::normalize(sums[i]) : Vec3(0, 1, 0);
  }
}

void Mesh::Upload() {
  // The vertex array is bound first because it records the index buffer and the inputs set below.
  glBindVertexArray(layout_.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Name());
  glBufferData(GL_ARRAY_BUFFER, std::span(vertices_).size_bytes(), vertices_.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices_).size_bytes(), indices_.data(), GL_STATIC_DRAW);
  Program::Feed(Program::Input::Position, sizeof(MeshVertex), offsetof(MeshVertex, position));
  Program::Feed(Program::Input::Uv, sizeof(MeshVertex), offsetof(MeshVertex, uv));
  Program::Feed(Program::Input::Color, sizeof(MeshVertex), offsetof(MeshVertex, color));
  Program::Feed(Program::Input::Normal, sizeof(MeshVertex), offsetof(MeshVertex, normal));
}

void Mesh::Submit(std::size_t part) {
  // Also true after the context was replaced, since the old name no longer counts as existing.
  if (!layout_.Exists()) Upload();
  glBindVertexArray(layout_.Name());
  const std::size_t first = partStarts_[part];
  // The start is given in bytes: a part that begins at index 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, GLsizei(partStarts_[part + 1] - first), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
}
