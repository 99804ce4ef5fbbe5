/*
 * Picks a material's colour property, recolours it at once or by a tween, refills particle systems
 * and reads the quality tier. The tweens capture the shared material pointer by copy, so the
 * material lives as long as they do.
 */
#include "themes/stage/StageParts.h"

#include "engine/motion/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "services/remoteconfig/RemoteConfigHandler.h"

const char* TintProperty(const Material& material) {
  return material.HasColor(Material::kTintColor) ? Material::kTintColor : Material::kColor;
}

void SetRgb(Material& material, const char* property, Color color) {
  material.SetColor(property, color.WithAlpha(material.GetColor(property).a));
}

void FadeColor(Component& owner, const MaterialPtr& material, const char* property, Color color,
               float seconds) {
  // Copies the pointer to the property's name, not its text, so the name must outlive the tween.
  Animate(owner).To([=] { return material->GetColor(property); },
                    [=](Color now) { material->SetColor(property, now); }, color, seconds);
}

void FadeRgb(Component& owner, const MaterialPtr& material, Color color) {
  constexpr float kSeconds = 0.05f;
  // Going through SetRgb reads the alpha afresh at each step, so the alpha of `color` has no
  // effect.
  Animate(owner).To([=] { return material->GetColor(); },
                    [=](Color now) { SetRgb(*material, Material::kColor, now); }, color, kSeconds);
}

void Refill(ParticleSystem& system, float seconds) {
  system.Simulate(seconds);
  system.Play();
}

bool IsLowestQualityTier() {
  return RemoteConfigHandler::Instance()->GetQualityConfigs().aggressive_optimize_veryLow;
}
