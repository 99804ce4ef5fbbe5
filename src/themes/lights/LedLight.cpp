/*
 * Moves a light between dark and its recorded alpha. KeepOriginalAlpha turns the three lists into
 * lamps_, one Lamp for each sprite and for each distinct material in a list, so the lists must be
 * filled before it runs. Turn and Fade then walk those lamps, take their short times from kTimings
 * and animate through Dim. JoinGroup hands the light to the cue driver, which calls the public
 * switches, flashes and fades.
 */
#include "themes/lights/LedLight.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "themes/lights/ThemeVisualController.h"

namespace {

constexpr float kFlashSeconds = 0.3f;
constexpr float kQuick = 0.01f, kSoft = 0.05f;

/// The seconds that a kind of lamp takes to switch, and to reach the level from which a fade begins.
struct Timing {
  float toSwitch, toBeginFadeIn, toBeginFadeOut;
};
// Indexed by Lamp::Kind, so the rows must keep that enum's order. A zero means that the level is
// set at once, without a tween.
constexpr Timing kTimings[] = {
    {0, 0, 0},                 // sprite
    {kQuick, kSoft, kQuick},   // tinted mesh
    {kSoft, 0, 0},             // plain mesh
    {kQuick, kQuick, kQuick},  // particles
};

// A template because Lamp is a private type of LedLight, which this function cannot name. Both
// lambdas hold their own copy of the lamp, so a running tween does not depend on lamps_.
template <class Lamp>
void Dim(Tween chain, const Lamp& lamp, float alpha, float seconds) {
  chain.To([lamp] { return lamp.Alpha(); }, [lamp](float now) { lamp.SetAlpha(now); }, alpha, seconds);
}

}  // namespace

float LedLight::Lamp::Alpha() const {
  // A tween may still ask after the drawable has gone, so such a lamp reads as 0 and SetAlpha
  // skips it.
  if (!drawable) return 0;
  if (kind == Kind::Sprite) return drawable->color.a;
  const auto material = drawable->SharedMaterial();
  return material->GetColor(TintProperty(*material)).a;
}

void LedLight::Lamp::SetAlpha(float alpha) const {
  if (!drawable) return;
  if (kind == Kind::Sprite) {
    drawable->color.a = alpha;
    return;
  }
  // Meshes and particles keep their alpha in the material, so this changes every drawable that
  // uses it.
  const auto material = drawable->SharedMaterial();
  const char* property = TintProperty(*material);
  material->SetColor(property, material->GetColor(property).WithAlpha(alpha));
}

void LedLight::CollectRenderers() {
  spriteRenderers = AllUnder<SpriteRenderer>(Object());
  meshRenderers = AllUnder<MeshRenderer>(Object());
  particleSystemRenderers = AllUnder<ParticleSystem>(Object());
}

void LedLight::JoinGroup(LedLightType type) {
  lightType = type;
  ThemeVisualController::Instance()->AddLights(type, *this);
}

void LedLight::KeepOriginalAlpha() {
  // The exchange returns the old flag, so only the first call gets past here. Recording again
  // after a switch to dark would take 0 for the original alpha.
  if (std::exchange(isInitKeepOriginalAlpha, true)) return;
  for (const auto& sprite : spriteRenderers) {
    if (sprite) lamps_.push_back({sprite, Lamp::Kind::Sprite, sprite->color.a});
  }
  RecordMaterials({meshRenderers.begin(), meshRenderers.end()}, false);
  RecordMaterials({particleSystemRenderers.begin(), particleSystemRenderers.end()}, true);
}

void LedLight::RecordMaterials(const Refs<Drawable>& drawables, bool areParticles) {
  // Maps each shared material to this light's copy of it, so that dimming does not reach other
  // objects that use the original. Three meshes on one material get one copy and one lamp.
  std::map<MaterialPtr, MaterialPtr> copies;
  for (const auto& drawable : drawables) {
    if (!drawable) continue;
    const MaterialPtr shared = drawable->SharedMaterial();
    MaterialPtr& copy = copies[shared];
    // A drawable without a material leaves the entry null, so each such drawable counts as a first
    // user and is logged below.
    const bool isFirstUser = !copy;
    if (isFirstUser && shared) copy = shared->Copy();
    drawable->SetSharedMaterial(copy);
    // The first user's lamp already dims the copy for the others; more lamps would run competing
    // tweens on the same colour.
    if (!isFirstUser) continue;

    if (!copy || !copy->HasColor(TintProperty(*copy))) {
      Log::Error("ERROR {}", drawable->Object().name);
      continue;
    }
    // Apart from sprites, the kind only selects the row of kTimings; alpha is read and written the
    // same way.
    const auto meshKind =
        copy->HasColor(Material::kTintColor) ? Lamp::Kind::TintedMesh : Lamp::Kind::PlainMesh;
    lamps_.push_back(
        {drawable, areParticles ? Lamp::Kind::Particles : meshKind, copy->GetColor(TintProperty(*copy)).a});
  }
}

void LedLight::Switch(bool on) {
  KeepOriginalAlpha();
  Turn(on);
}

void LedLight::Turn(bool on) {
  for (const Lamp& lamp : lamps_) {
    const float alpha = on ? lamp.originalAlpha : 0;
    const float seconds = kTimings[int(lamp.kind)].toSwitch;
    if (seconds > 0) {
      Dim(Animate(*this), lamp, alpha, seconds);
    } else {
      lamp.SetAlpha(alpha);
    }
  }
}

void LedLight::Fade(bool on, float duration) {
  for (const Lamp& lamp : lamps_) {
    const Timing& timing = kTimings[int(lamp.kind)];
    // The lead-in is part of the duration. Fading in a tinted mesh over 0.2 seconds takes 0.05 to
    // reach dark and 0.15 to rise to the recorded alpha.
    const float leadIn = on ? timing.toBeginFadeIn : timing.toBeginFadeOut;
    const float from = on ? 0 : lamp.originalAlpha;
    // One chain: side by side, the long tween would overwrite the short one and never see its level.
    const Tween chain = Animate(*this);
    if (leadIn > 0) {
      Dim(chain, lamp, from, leadIn);
    } else {
      lamp.SetAlpha(from);
    }
    Dim(chain, lamp, on ? lamp.originalAlpha : 0, duration - leadIn);
  }
}

Routine LedLight::TurnOnOffLight() {
  Turn(true);
  // The wait counts from the start of switching on, and the light ends dark whatever its level was
  // before.
  co_await Seconds(kFlashSeconds);
  Turn(false);
}

REGISTER_COMPONENT(LedLight);
REGISTER_COMPONENT(TopLeftLed);
REGISTER_COMPONENT(TopRightLed);
REGISTER_COMPONENT(BottomLeftLight);
REGISTER_COMPONENT(BottomRightLight);
REGISTER_COMPONENT(InsideWalk);
REGISTER_COMPONENT(OutsideWalk);
REGISTER_COMPONENT(FogColor);
