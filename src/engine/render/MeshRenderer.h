// Shows a mesh. Each part takes the material of its number; further materials draw the last part again.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

class MeshRenderer : public Drawable {
 public:
  explicit MeshRenderer(std::shared_ptr<Mesh> mesh = nullptr, std::shared_ptr<Material> material = nullptr)
      : mesh(std::move(mesh)) {
    if (material) materials.push_back(std::move(material));
  }

  Bounds LocalBounds() const override { return mesh ? mesh->LocalBounds() : Bounds{}; }
  bool DrawsIn(Pass pass) const override;
  void Draw(Painter& painter, Pass pass) override;

  std::shared_ptr<Mesh> mesh;
};
