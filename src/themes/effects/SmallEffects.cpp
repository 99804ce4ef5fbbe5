/*
 * Independent helpers for stage objects: a random pick, a placement by screen shape, a scroll
 * speed and a list of materials. They share no state, so none depends on another having run.
 */
#include "themes/effects/SmallEffects.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

void RandomTurnOn::OnCreate() {
  const int pick = Random::Int(0, int(array.size()));
  for (int i = 0; i < std::ssize(array); ++i) array[i]->SetActive(i == pick);
}

void LightBottomPositionByResolutionRatio::Refesh() {
  constexpr float kReach = 30, kSpread = 2.164f, kPhoneRatio = 1.75f;
  const Vec2 screen = Device::Current().ScreenSize();
  const float ratio = screen.y / screen.x;
  const float reach = ratio < kPhoneRatio ? kReach / ratio : kReach;
  Vec3 position = Object().Position();
  // Only the sign of the old x is used, so a second call gives the same place; an x of 0 goes
  // left. A 1080 by 2160 screen has ratio 2, which gives 30 * 2.164 / 2 = 32.46 to either side.
  position.x = reach * (position.x > 0 ? kSpread : -kSpread) / ratio;
  Object().SetPosition(position);
}

void ScrollingMaterial::SetSpeed(float multiplier) {
  if (!material) return;
  // Multiplies the authored speeds, not the material's current ones, so repeated calls do not
  // build up.
  material->SetFloat(Material::kScrollSpeed, scrollSpeedX * multiplier);
  material->SetFloat(Material::kSecondaryScrollSpeed, secondaryScrollSpeedX * multiplier);
}

void SelectAllMaterials::CollectMaterials() {
  RendererList = AllUnder<Drawable>(Object());
  SpriteRendererList = AllUnder<SpriteRenderer>(Object());
  ParticleSystemList = AllUnder<ParticleSystem>(Object());
  matsList.clear();
  for (const auto& drawable : RendererList) {
    for (const auto& material : drawable->materials) {
      // Drawables may share a material, so each one is listed once, in the order first met.
      if (material && std::ranges::find(matsList, material) == matsList.end()) matsList.push_back(material);
    }
  }
}

REGISTER_COMPONENT(RandomTurnOn);
REGISTER_COMPONENT(LightBottomPositionByResolutionRatio);
REGISTER_COMPONENT(ScrollingMaterial);
REGISTER_COMPONENT(SelectAllMaterials);
REGISTER_COMPONENT(RoadLightControl);
