/*
 * Runs the palette cycle that the stage controllers share: a derived class supplies Paint and
 * ExchangeList, and WritePalette hands Paint a brush with the current intensity. The pulsing kind
 * repaints every frame from a bonus that hits raise, and a hit is also what sets off its
 * exchanges. The steady kind starts at intensity 1 and exchanges whenever SwitchThemeColor is
 * called.
 */
#include "themes/colors/ColorController.h"

#include "engine/motion/Tween.h"
#include "engine/render/Renderer.h"
#include "gameplay/play/GamePlayConstant.h"
#include "themes/colors/PaletteBrush.h"

namespace {
constexpr float kFullBonus = 2;
constexpr float kRestingIntensity = 0.2f;
}  // namespace

void ColorController::IsHit() {
  if (bonusColor < kFullBonus) bonusColor += tweeningIncrease;
}

void ColorController::Begin(float intensity) {
  value = intensity;
  timeStep = timeInterval;
}

void ColorController::WritePalette(std::optional<float> blendSeconds) {
  PaletteBrush brush(*this, reportedRows_, value);
  if (blendSeconds) brush.BlendOver(*blendSeconds);
  Paint(brush);
}

void ColorController::ExchangePalette() {
  // Twins hold references, so the swap changes the controller's own fields; a pair listed twice
  // would end up unswapped.
  for (const Twins& twins : ExchangeList()) std::swap(twins.current, twins.alternate);
}

void PulsingColorController::OnStart() {
  Begin(kRestingIntensity);
  SettingFog();
}

void PulsingColorController::OnFrame() {
  if (bonusColor >= decayFloor_) {
    bonusColor -= tweeningDecrease;
    // A bonus above 1 only prolongs full intensity: from 1.5, steps of 0.02 take 25 frames to get
    // down to 1.
    value = std::min(bonusColor, 1.0f);
  }
  IncreaseColorIntensityOnHit();
}

void PulsingColorController::IsHit() {
  SwitchThemeColor();
  ColorController::IsHit();
}

void PulsingColorController::SwitchThemeColor() {
  if (GamePlayConstant::Instance()->PLAYER_TIME_PLUS_OFFSET_START_ROAD <= timeStep) return;
  ExchangePalette();
  // An exchange at once needs no write here, since the next frame paints the swapped colours
  // anyway.
  if (exchange_ == Exchange::Blended) {
    // Tweens follow the frame steps, so the blend is what shows while it lasts.
    isSwitchingTheme = true;
    WritePalette(timeLerpDuration);
    Animate(*this).Wait(timeLerpDuration).OnComplete([this] { isSwitchingTheme = false; });
  }
  // Moves on by one interval, not to the present: with 5 seconds, a first exchange at 12 leaves 10
  // as the mark, so the next hit exchanges again.
  timeStep += timeInterval;
}

void PulsingColorController::SetFogRange(float start, float end, std::optional<Color> color) {
  Fog& fog = Renderer::Current().fog;
  fog = {fog.enabled, color.value_or(fog.color), start, end};
}

void SteadyColorController::StartInit() {
  Begin(1);
  // Fog goes first, so that a palette that paints the fog has the last word on its colour.
  SettingFog();
  UpdateColor();
}

void SteadyColorController::SettingFog() {
  Fog& fog = Renderer::Current().fog;
  fog.enabled = fogEnable;
  if (fogEnable) fog = {true, fogColor, 0, fogEnd_};
}

void SteadyColorController::SwitchThemeColor() {
  ExchangePalette();
  isStartingTheme = !isStartingTheme;
  UpdateColor();
}

std::vector<ColorController::Twins> SteadyColorController::CommonTwinsAnd(std::initializer_list<Twins> more) {
  std::vector<Twins> twins{{fogColor, n_fogColor},           {colorPlanarReflection, n_colorPlanarReflection},
                           {colorObstacle, n_colorObstacle}, {colorBall1, n_colorBall1},
                           {colorBall2, n_colorBall2},       {colorGlowBall, n_colorGlowBall}};
  std::ranges::copy(more, std::back_inserter(twins));
  return twins;
}

void SteadyColorController::PaintCommonMaterials(PaletteBrush& brush, const char* obstacleProperty) {
  brush.Scaled(planarReflection, Material::kColor, colorPlanarReflection);
  brush.Scaled(ball, Material::kColor, colorBall2);
  brush.Scaled(obstacle, obstacleProperty, colorObstacle);
  brush.Scaled(glowBall, Material::kTintColor, colorGlowBall);
}

REGISTER_COMPONENT(ColorController);
REGISTER_COMPONENT(PulsingColorController);
REGISTER_COMPONENT(SteadyColorController);
