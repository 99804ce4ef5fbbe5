/*
 * Keeps the renderer's list of enabled drawables and gives each drawable a material of its own on
 * demand. `slot_` is the place in that list and changes as others leave; `serial_` is fixed on
 * attaching and keeps the order of making.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

void Drawable::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials.empty()) materials.emplace_back();
  materials[0] = std::move(material);
}

Material& Drawable::OwnMaterial() {
  const auto present = SharedMaterial();
  // Setting another shared material makes this comparison fail, so the next call copies again.
  if (!present || ownMaterial_ != present.get()) {
    SetSharedMaterial(present ? present->Copy() : Material::Create({.fog = false}));
    ownMaterial_ = materials[0].get();
  }
  return *ownMaterial_;
}

Bounds Drawable::WorldBounds() const { return LocalBounds().Transformed(Object().WorldMatrix()); }

void Drawable::OnAttach() {
  // Its pieces come after it in the order in which drawables were made.
  auto& made = Renderer::Current().drawablesMade_;
  serial_ = made;
  // With two pieces and a serial of 7, the pieces have 8 and 9, and the next drawable gets 10.
  made += 1 + Pieces().size();
}

void Drawable::OnEnable() {
  auto& all = Renderer::Current().drawables_;
  slot_ = all.size();
  all.push_back(this);
}

void Drawable::OnDisable() {
  auto& all = Renderer::Current().drawables_;
  if (slot_ >= all.size() || all[slot_] != this) return;
  all[slot_] = all.back();
  all[slot_]->slot_ = slot_;
  all.pop_back();
}

REGISTER_COMPONENT(Drawable);
