/*
 * Writes a unit's current colour to its targets: sprites, materials or particle systems.
 * SwitchColor only applies the first colour and ColorSwap only exchanges the pair, so showing the
 * alternate takes a swap followed by a switch. Empty references in a collection are skipped.
 */
#include "themes/colors/ColorChangeUnits.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

void Recolor(const Refs<ParticleSystem>& systems, Between<Color> startColor) {
  constexpr float kRefillSeconds = 5;
  for (const auto& system : systems) {
    if (!system) continue;
    system->startColor = startColor;
    Refill(*system, kRefillSeconds);
  }
}

}  // namespace

void ColorChangeUnit_SpriteRenderer::SwitchColor() const {
  for (const auto& sprite : collection) {
    // Each sprite keeps its own alpha; only red, green and blue come from the unit.
    if (sprite) sprite->color = color1.WithAlpha(sprite->color.a);
  }
}

void ColorChangeUnit_MeshRenderer::SwitchColor() const {
  if (!isChangeColor) return;
  for (const auto& mesh : collection) {
    if (!mesh || !mesh->SharedMaterial()) continue;
    if (isTintColor) {
      SetRgb(*mesh->SharedMaterial(), Material::kTintColor, color1);
    } else {
      FadeRgb(*mesh, mesh->SharedMaterial(), color1);
    }
  }
}

void ColorChangeUnit_MeshRenderer::ColorSwap() {
  // Held back by the same flag as SwitchColor, so a unit that is switched off keeps its pair in
  // order.
  if (isChangeColor) ColorChangeUnit::ColorSwap();
}

void ColorChangeUnit_ParticleSystemRenderer_SingleColor::SwitchColor() const { Recolor(collection, color1); }

void ColorChangeUnit_ParticleSystemRenderer_MinMaxGradient::SwitchColor() const {
  Recolor(collection, {color1_min, color1_max});
}

void ColorChangeUnit_ParticleSystemRenderer_MinMaxGradient::ColorSwap() {
  std::swap(color1_min, color2_min);
  std::swap(color1_max, color2_max);
}

void ColorChangeUnit_Emission::SwitchColor() const {
  for (const auto& material : collection) {
    if (material) SetRgb(*material, Material::kEmission, color1);
  }
}

void ColorChangeUnit_ParticleSystemRenderer_Material::SwitchColor() {
  for (const auto& system : collection) {
    if (!system || !system->SharedMaterial()) continue;
    Material& material = *system->SharedMaterial();
    // Only a record for readers of the unit: TintProperty works from the material, and the last
    // system with a material decides what stays here.
    isTintColor = material.HasColor(Material::kTintColor);
    SetRgb(material, TintProperty(material), color1);
  }
}

REGISTER_COMPONENT(Theme_Color_Unit_1);
REGISTER_COMPONENT(Theme_Color_Unit_2);
