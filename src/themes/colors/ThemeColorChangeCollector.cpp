/*
 * Groups a stage's sprites, meshes and particle systems by their present colours, so that objects
 * of one colour are changed through one unit. CollectUnits empties the lists, gathers what lies
 * below its object and files each find under the unit that UnitOf or GradientUnitOf finds or adds.
 * Both colours of a new unit start out equal, so the second has to be filled in before a swap can
 * show.
 */
#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "themes/colors/ThemeColorChangeConrtrol.h"

namespace {

// Colours are compared exactly, so two nearly equal shades make two units. Use the returned
// reference before adding another unit, because growth of the vector can move its elements.
template <class Unit>
Unit& UnitOf(std::vector<Unit>& units, Color color) {
  const auto found = std::ranges::find(units, color, &Unit::color1);
  if (found != units.end()) return *found;
  Unit& unit = units.emplace_back();
  unit.color1 = unit.color2 = color;
  return unit;
}

// Both ends must match in order: a gradient from white to red is not the same unit as one from red
// to white.
template <class Unit>
Unit& GradientUnitOf(std::vector<Unit>& units, Color min, Color max) {
  const auto found = std::ranges::find_if(
      units, [&](const Unit& unit) { return unit.color1_min == min && unit.color1_max == max; });
  return found != units.end() ? *found : units.emplace_back(Unit{min, max, min, max, {}});
}

}  // namespace

void ThemeColorChangeConrtrol::CollectUnits() {
  auto& singles = list_ColorChangeUnit_ParticleSystemRenderer_SingleColor;
  auto& gradients = list_ColorChangeUnit_ParticleSystemRenderer_MinMaxGradient;
  auto& particleMaterials = list_ColorChangeUnit_ParticleSystemRenderer_Material;
  // Without the clearing, a second run would file every object twice. It also discards second
  // colours that were filled in since the last run.
  list_ColorChangeUnit_SpriteRenderer.clear();
  list_ColorChangeUnit_MeshRenderer.clear();
  singles.clear();
  gradients.clear();
  particleMaterials.clear();
  spriteRenderers = AllUnder<SpriteRenderer>(Object());
  meshRenderers = AllUnder<MeshRenderer>(Object());
  particleSystems = AllUnder<ParticleSystem>(Object());

  for (const auto& sprite : spriteRenderers) {
    UnitOf(list_ColorChangeUnit_SpriteRenderer, sprite->color).collection.push_back(sprite);
  }
  for (const auto& mesh : meshRenderers) {
    const auto material = mesh->SharedMaterial();
    if (!material) continue;
    // A material without the plain colour is filed under its tint colour instead.
    const bool isTint = !material->HasColor(Material::kColor);
    auto& unit = UnitOf(list_ColorChangeUnit_MeshRenderer,
                        material->GetColor(isTint ? Material::kTintColor : Material::kColor));
    unit.isTintColor = isTint;
    unit.collection.push_back(mesh);
  }
  for (const auto& system : particleSystems) {
    // A system can land in two lists: here by its start colour, where equal ends count as a single
    // colour, and below by the colour of its material, if it has one.
    const auto [min, max] = system->startColor;
    (min == max ? UnitOf(singles, min).collection : GradientUnitOf(gradients, min, max).collection)
        .push_back(system);
    if (const auto material = system->SharedMaterial()) {
      UnitOf(particleMaterials, material->GetColor(TintProperty(*material))).collection.push_back(system);
    }
  }
}
