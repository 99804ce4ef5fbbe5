// Finding and recolouring the parts of a stage.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

class Material;
class ParticleSystem;
struct Color;

template <class T>
using Refs = std::vector<Ref<T>>;
using MaterialPtr = std::shared_ptr<Material>;

/// Every such component under the object, its own and inactive ones included, in the hierarchy's order.
template <class T>
Refs<T> AllUnder(const SceneObject& root) {
  const auto found = root.GetAllInChildren<T>(true);
  return {found.begin(), found.end()};
}

/// "_TintColor" where the material has it, else "_Color".
const char* TintProperty(const Material& material);
/// Keeps the property's present alpha.
void SetRgb(Material& material, const char* property, Color color);
/// A tween that ends with `owner`.
void FadeColor(Component& owner, const MaterialPtr& material, const char* property, Color color,
               float seconds);
/// A quick tween of the main colour that leaves its alpha to the light groups.
void FadeRgb(Component& owner, const MaterialPtr& material, Color color);
/// Replaces the living particles by those of a system that has run for that long, and plays on.
void Refill(ParticleSystem& system, float seconds);
/// Whether this device is too slow for the stage's extras. It can change during a run.
bool IsLowestQualityTier();
