/*
 * Adds up the seconds of running play and, once they exceed fifteen, turns the stage to its other
 * colour. OnFrame calls ColorUpdate, which picks the turn by isBlue and then flips it, and both
 * turns end in TurnTo. There the two surfaces fade over three seconds, while the particle systems
 * get the new start colour at once.
 */
#include "themes/colors/ColorEnviroment.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/play/Player.h"
#include "themes/stage/StageParts.h"

namespace {
constexpr float kCycleSeconds = 15, kFadeSeconds = 3;
constexpr float kClimaxAlpha = 0.2f;
}  // namespace

void ColorEnviroment::OnFrame() {
  if (!player || !player->IsStarted()) return;
  playerTime += Time::Delta();
  if (playerTime <= kCycleSeconds) return;
  playerTime = 0;
  ColorUpdate();
}

void ColorEnviroment::ColorUpdate() {
  isBlue ? TurnRed() : TurnBlue();
  isBlue = !isBlue;
}

void ColorEnviroment::TurnTo(Color color) {
  const auto isSet = [this](bool hasTarget) {
    // One flag serves all the targets, so only the first gap found is logged.
    if (!hasTarget && !std::exchange(hasReportedGap_, true)) {
      Log::Error("{}: a target of the colour cycle is not set", Object().name);
    }
    return hasTarget;
  };
  const auto fade = [&](Ref<SceneObject> surface, const char* property) {
    Drawable* drawable = surface ? surface->Get<Drawable>() : nullptr;
    if (!isSet(drawable)) return;
    // Gives the surface its own material first, so that the fade does not tint others that share
    // it.
    drawable->OwnMaterial();
    FadeColor(*this, drawable->SharedMaterial(), property, color, kFadeSeconds);
  };
  fade(ActionZone, Material::kColor);
  fade(floorLight, Material::kEmission);
  for (const auto& system : {rightPS, leftPS, SaberEdgesParticle, SaberTunel}) {
    if (isSet(bool(system))) system->startColor = color;
  }
  if (isSet(bool(climax))) climax->startColor = color.WithAlpha(kClimaxAlpha);
}

REGISTER_COMPONENT(ColorEnviroment);
