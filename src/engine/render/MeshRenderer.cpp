/*
 * Splits a renderer's materials between the opaque pass and the blended one, so a single mesh can
 * be drawn in both, each time with just the materials that belong there.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace {

bool BelongsTo(const std::shared_ptr<Material>& material, Drawable::Pass pass) {
  return material && (material->shading.blend == Blend::Opaque) == (pass == Drawable::Pass::Opaque);
}

}  // namespace

bool MeshRenderer::DrawsIn(Pass pass) const {
  if (!mesh || mesh->PartCount() == 0) return false;
  return std::ranges::any_of(materials, [&](const auto& material) { return BelongsTo(material, pass); });
}

void MeshRenderer::Draw(Painter& painter, Pass pass) {
  for (std::size_t i = 0; i < materials.size(); ++i) {
    if (!BelongsTo(materials[i], pass)) continue;
    // Relies on DrawsIn: a mesh without parts would make the subtraction wrap.
    painter.DrawMesh(*mesh, std::min(i, mesh->PartCount() - 1), *materials[i], Object().WorldMatrix(), color);
  }
}

REGISTER_COMPONENT(MeshRenderer);
