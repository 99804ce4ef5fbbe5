/*
 * Keeps a stage's colour pairs and paints whichever colour stands first in each. OnStart registers
 * the controller, hands the templates to their pools, sets the fog and paints. SwitchThemeColor
 * exchanges the stored colours and then calls UpdateColor, which writes them to the scene and to
 * the units. The painting code therefore needs to know nothing of which look is on.
 */
#include "themes/colors/ThemeColorChangeConrtrol.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Pool.h"
#include "themes/lights/ThemeVisualController.h"

namespace {

constexpr float kFogEnd = 97.2f;

// Without a template, or without a pool of that name, things stay as they are.
void HandToPool(std::string_view poolName, const Template& recipe) {
  if (!recipe) return;
  if (Pool* pool = Pool::Find(poolName)) pool->ChangeTemplate(recipe);
}

void SetAllActive(const Refs<SceneObject>& objects, bool active) {
  for (const auto& object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace

// The action is called with several unit types, so it has to be generic. A new list of units must
// be added here, or it takes no part in swaps and repaints.
template <class Action>
void ThemeColorChangeConrtrol::ForEachUnit(Action action) {
  std::ranges::for_each(list_ColorChangeUnit_SpriteRenderer, action);
  std::ranges::for_each(list_ColorChangeUnit_MeshRenderer, action);
  std::ranges::for_each(list_ColorChangeUnit_ParticleSystemRenderer_SingleColor, action);
  std::ranges::for_each(list_ColorChangeUnit_ParticleSystemRenderer_MinMaxGradient, action);
  std::ranges::for_each(list_ColorChangeUnit_Emission, action);
  std::ranges::for_each(list_ColorChangeUnit_ParticleSystemRenderer_Material, action);
}

void ThemeColorChangeConrtrol::OnStart() {
  ThemeVisualController::Instance()->colorControllerTheme = this;
  // Has to come before SettingFog, which already paints the camera's background.
  if (!gameCamera) gameCamera = Camera::Main();
  HandToPool("Ball", templateBall);
  HandToPool("Obstacle", templateObstacle);
  SettingFog();
  UpdateColor();
}

// Has no check of the quality tier. On the lowest one this is what paints the camera, ball and
// obstacle at the start, because UpdateColor returns at once.
void ThemeColorChangeConrtrol::SettingFog() {
  Fog& fog = Renderer::Current().fog;
  if (HasFogPair()) {
    fog = {true, fogColor[0], 0, kFogEnd};
  } else {
    fog.enabled = false;
  }
  ApplySceneColors();
}

void ThemeColorChangeConrtrol::UpdateColor() {
  if (IsLowestQualityTier()) return;
  if (HasFogPair()) Renderer::Current().fog.color = fogColor[0];
  ApplySceneColors();
  ForEachUnit([](auto& unit) { unit.SwitchColor(); });
}

// The exchange touches only stored colours, and UpdateColor must follow it because it reads the
// first of each pair. With A and B stored, one call leaves B and A and paints B; the next brings A
// back.
void ThemeColorChangeConrtrol::SwitchThemeColor() {
  if (IsLowestQualityTier()) return;
  const auto exchange = [this](Colors& colors, std::string_view name) {
    if (HasPair(colors, name)) std::swap(colors[0], colors[1]);
  };
  if (isColorChange_Ball) {
    exchange(ballColor_Color, "ballColor_Color");
    exchange(glowBallColor, "glowBallColor");
    exchange(ballColor_Emission, "ballColor_Emission");
  }
  exchange(obstacleColor_Emission, "obstacleColor_Emission");
  if (fogEnable) exchange(fogColor, "fogColor");
  exchange(cameraBackGroundColor, "cameraBackGroundColor");
  ForEachUnit([](auto& unit) { unit.ColorSwap(); });
  UpdateColor();

  // The flag starts as true, so the first swap hides ColorBlueArr and shows ColorRedArr.
  isBlue = !isBlue;
  SetAllActive(ColorBlueArr, isBlue);
  SetAllActive(ColorRedArr, !isBlue);
  // Comes last, so that listeners find the colours and objects already changed.
  onSwitched.Raise();
}

void ThemeColorChangeConrtrol::ApplySceneColors() {
  if (gameCamera && HasPair(cameraBackGroundColor, "cameraBackGroundColor")) {
    gameCamera->backgroundColor = cameraBackGroundColor[0];
  }
  if (isColorChange_Ball && HasPair(ballColor_Emission, "ballColor_Emission")) {
    // A missing ball is reported, whereas a missing glowBall or obstacle is passed over in
    // silence.
    ball ? ball->SetColor(Material::kColor, ballColor_Emission[0]) : ReportOnce("ball");
  }
  if (isColorChange_Ball && glowBall && HasPair(glowBallColor, "glowBallColor")) {
    glowBall->SetColor(Material::kTintColor, glowBallColor[0]);
  }
  if (obstacle && HasPair(obstacleColor_Emission, "obstacleColor_Emission")) {
    obstacle->SetColor(Material::kColor, obstacleColor_Emission[0]);
  }
}

bool ThemeColorChangeConrtrol::HasPair(const Colors& colors, std::string_view name) {
  if (colors.size() == 1) ReportOnce(name);
  return colors.size() > 1;
}

// Stricter than HasPair alone: while fogEnable is set, an empty fogColor is reported too, and
// SettingFog then switches the fog off.
bool ThemeColorChangeConrtrol::HasFogPair() {
  if (fogEnable && fogColor.empty()) ReportOnce("fogColor");
  return fogEnable && HasPair(fogColor, "fogColor");
}

// The set keeps views, not copies, so a name must outlive this object. The callers here pass
// string literals, which do.
void ThemeColorChangeConrtrol::ReportOnce(std::string_view name) {
  if (reported_.insert(name).second) Log::Error("{}: the scheme's {} is incomplete", Object().name, name);
}

REGISTER_COMPONENT(ThemeColorChangeConrtrol);
