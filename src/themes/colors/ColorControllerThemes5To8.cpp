/*
 * Paints four stages whose palettes are written at the start and at each exchange. Theme5 and
 * Theme6 share the wall rows and the wall twins of LightWallColorController, while Theme8 extends
 * Theme7 and its walk twins. Each Paint names the targets and the fields in use, and each
 * ExchangeList starts from the six common pairs and adds its own. On the lowest quality tier the
 * wall stages also drop their fog, switch off the objects in obj2Remove and pass 0 seconds for
 * replay.
 */
#include "themes/colors/ColorControllerThemes5To8.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "themes/colors/ColorChangeUnits.h"
#include "themes/colors/PaletteBrush.h"
#include "themes/lights/ThemeVisualController.h"

namespace {
constexpr const char* kMain = Material::kColor;
constexpr const char* kTint = Material::kTintColor;
constexpr float kSecondsAhead = 5;

template <class Marker>
Refs<SceneObject> MarkedObjects(const SceneObject& root) {
  Refs<SceneObject> objects;
  for (const auto& marker : AllUnder<Marker>(root)) objects.emplace_back(marker->Object());
  return objects;
}

}  // namespace

void LightWallColorController::CollectColorSets() {
  // Assignment replaces the former list, so collecting again leaves no duplicates.
  array_color_1 = MarkedObjects<Theme_Color_Unit_1>(Object());
  array_color_2 = MarkedObjects<Theme_Color_Unit_2>(Object());
}

void LightWallColorController::SettingFog() {
  // Has to come before the base call, which reads the flag; PaintWalls reads it too and then
  // leaves the fog colour alone.
  if (IsLowestQualityTier()) fogEnable = false;
  SteadyColorController::SettingFog();
}

void LightWallColorController::OnStart() {
  StartInit();
  if (!IsLowestQualityTier()) return;
  for (const auto& object : obj2Remove) {
    if (object) object->SetActive(false);
  }
}

void LightWallColorController::PaintWalls(PaletteBrush& brush, float secondsAhead) {
  Log::Error("is fog enable: {}", ToText(Renderer::Current().fog.enabled));
  if (fogEnable) brush.ScaledFog(fogColor);
  PaintCommonMaterials(brush, kMain);
  brush.Set(dustPS, colorDustPS);
  for (const auto& core : {singleConeCore1, singleConeCore2}) brush.Set(core, colorSingleConeCore);
  for (const auto& glow : {singleConeGlow1, singleConeGlow2}) brush.Set(glow, colorSingleConeGlow);
  for (const auto& wall : {particle_Light_Wall_1, particle_Light_Wall_2}) {
    // Theme5 asks for 5 seconds and Theme6 for 6, but the lowest tier gets 0 for both.
    brush.Replay(wall, {colorLightWall_1, colorLightWall_2}, IsLowestQualityTier() ? 0 : secondsAhead);
  }
}

auto LightWallColorController::WallTwinsAnd(std::initializer_list<Twins> more) -> std::vector<Twins> {
  // Six common pairs and six wall pairs, 12 in all. colorDotLineRoad is among them although
  // PaintWalls does not paint it: both derived themes do, each on its own material. A derived
  // theme must not list any of the 12 again, or the second swap undoes the first.
  auto twins = CommonTwinsAnd({{colorDustPS, n_colorDustPS},
                               {colorSingleConeCore, n_colorSingleConeCore},
                               {colorSingleConeGlow, n_colorSingleConeGlow},
                               {colorLightWall_1, n_colorLightWall_1},
                               {colorLightWall_2, n_colorLightWall_2},
                               {colorDotLineRoad, n_colorDotLineRoad}});
  std::ranges::copy(more, std::back_inserter(twins));
  return twins;
}

void ColorControllerTheme5::Paint(PaletteBrush& brush) {
  PaintWalls(brush, kSecondsAhead);
  brush.Set(dotLightRoad, kTint, colorDotLineRoad);
  brush.Set(dotLightWall, kTint, colorDotLineWall);
}

auto ColorControllerTheme5::ExchangeList() -> std::vector<Twins> {
  return WallTwinsAnd({{colorDotLineWall, n_colorDotLineWall}});
}

void ColorControllerTheme6::Paint(PaletteBrush& brush) {
  constexpr float kWallSecondsAhead = 6;
  PaintWalls(brush, kWallSecondsAhead);
  brush.Scaled(smokePlane, kMain, smokeColor);
  brush.Scaled(subSmokePlane, kMain, subSmokeColor);
  brush.Scaled(ground, kMain, colorGround);
  brush.Set(mat_particle_DotLine_Road, kTint, colorDotLineRoad);
}

auto ColorControllerTheme6::ExchangeList() -> std::vector<Twins> {
  return WallTwinsAnd(
      {{smokeColor, n_smokeColor}, {subSmokeColor, n_subSmokeColor}, {colorGround, n_colorGround}});
}

void ColorControllerTheme7::Paint(PaletteBrush& brush) {
  brush.ScaledFog(fogColor);
  // The background is written directly, outside the brush, so the intensity has no part in it.
  if (gameCamera) gameCamera->backgroundColor = cameraBackGroundColor;
  PaintCommonMaterials(brush, Material::kEmission);
  Log::Info("Update glow ball color RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", colorGlowBall.r, colorGlowBall.g,
            colorGlowBall.b, colorGlowBall.a);
  brush.Set(dustPS, {colorDustPS_Start, colorDustPS_End});
  for (const auto& walk : {outsideWalkMat1, outsideWalkMat2}) {
    brush.Replay(walk, {outsideWalk_Start, outsideWalk_End}, kSecondsAhead);
  }
  brush.SetTints(dottedLinePS, dottedLineColor);
  brush.Recolor(insideWalkSprite1, insideWalk1);
  brush.Recolor(insideWalkSprite2, insideWalk2);
  brush.Recolor(insideWalkSprite3, insideWalk3);
  brush.Recolor(insideWalkSprite4, insideWalk4);
  brush.RecolorTints(rayConesMeshRenderers, rayConeColor);
  brush.FadePlanes(fogMeshRenderers, fogPlaneColor);
  brush.FadePlanes(fog_b_MeshRendererArr, fogPlaneColor_b);
  brush.FadePlanes(fog_c_MeshRendererArr, fogPlaneColor_c);
  // The braces make a list of one; an absent shadow mesh is skipped here so that no null goes into
  // it.
  if (fogMeshShadow) brush.FadePlanes({fogMeshShadow}, fogPlaneShadowColor);
}

auto ColorControllerTheme7::ExchangeList() -> std::vector<Twins> {
  return WalkTwinsAnd({{fogPlaneShadowColor, n_fogPlaneShadowColor},
                       {fogPlaneColor_b, n_fogPlaneColor_b},
                       {fogPlaneColor_c, n_fogPlaneColor_c}});
}

auto ColorControllerTheme7::WalkTwinsAnd(std::initializer_list<Twins> more) -> std::vector<Twins> {
  // Holds what Theme7 and Theme8 both exchange: 6 common pairs and 12 more. The pairs that Theme7
  // alone exchanges are added in its own ExchangeList.
  auto twins = CommonTwinsAnd({{fogPlaneColor, n_fogPlaneColor},
                               {cameraBackGroundColor, n_cameraBackGroundColor},
                               {colorDustPS_Start, n_colorDustPS_Start},
                               {colorDustPS_End, n_colorDustPS_End},
                               {dottedLineColor, n_dottedLineColor},
                               {outsideWalk_Start, n_outsideWalk_Start},
                               {outsideWalk_End, n_outsideWalk_End},
                               {insideWalk1, n_insideWalk1},
                               {insideWalk2, n_insideWalk2},
                               {insideWalk3, n_insideWalk3},
                               {insideWalk4, n_insideWalk4},
                               {rayConeColor, n_rayConeColor}});
  std::ranges::copy(more, std::back_inserter(twins));
  return twins;
}

void ColorControllerTheme8::CollectFogSprites() {
  // Emptied first, as the loop appends and a second call would double the entries.
  fog_2_a_spriteRendererArr.clear();
  fog_2_b_spriteRendererArr.clear();
  for (SpriteRenderer* sprite : Object().GetAllInChildren<SpriteRenderer>()) {
    // The match is on the exact object name, so renaming one of these objects in the stage drops
    // it from the list.
    if (sprite->Object().name == "Quad fog 2 a") fog_2_a_spriteRendererArr.emplace_back(sprite);
    if (sprite->Object().name == "Quad fog 2 b") fog_2_b_spriteRendererArr.emplace_back(sprite);
  }
}

void ColorControllerTheme8::OnStart() {
  StartInit();
  // The visual controller's slot bears Theme7's name, but Theme8 derives from that class, and
  // virtual calls through the slot reach the overrides here.
  ThemeVisualController::Instance()->colorControllerTheme7 = this;
}

void ColorControllerTheme8::Paint(PaletteBrush& brush) {
  brush.FadePlanes(fog_1_MeshRendererArr, fogPlaneColor_1);
  brush.Recolor(fog_2_a_spriteRendererArr, fogPlaneColor_2_a);
  brush.Recolor(fog_2_b_spriteRendererArr, fogPlaneColor_2_b);
  // The same colour also goes to the ray cones in Theme7's Paint, so the two sets change together.
  brush.Recolor(quadLights, rayConeColor);
  brush.Recolor(MidRays, midRayColor);
  ColorControllerTheme7::Paint(brush);
}

auto ColorControllerTheme8::ExchangeList() -> std::vector<Twins> {
  // Built on WalkTwinsAnd and not on Theme7's ExchangeList, so the shadow, b and c fog planes that
  // Theme7's Paint writes keep one colour here.
  return WalkTwinsAnd({{fogPlaneColor_1, n_fogPlaneColor_1},
                       {fogPlaneColor_2_a, n_fogPlaneColor_2_a},
                       {fogPlaneColor_2_b, n_fogPlaneColor_2_b},
                       {midRayColor, n_midRayColor}});
}

REGISTER_COMPONENT(LightWallColorController);
REGISTER_COMPONENT(ColorControllerTheme5);
REGISTER_COMPONENT(ColorControllerTheme6);
REGISTER_COMPONENT(ColorControllerTheme7);
REGISTER_COMPONENT(ColorControllerTheme8);
