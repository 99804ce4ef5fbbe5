/*
 * Ties the glowing and moving props of a stage to colour controllers. A rig makes props through
 * the StageSet, stores them or their materials in the controller and gives it the colours: Into
 * splits a pair over a field and its n_ counterpart. RigLightWalls and RigMistyWalk begin with
 * RigCommon, which subscribes the controller to the scheme's switch. RigCones leaves that out, so
 * its controller gets the subscription from RigLightWalls.
 */
#include "scenes/stages/ControllerRigs.h"

#include "engine/render/Camera.h"
#include "scenes/stages/Props.h"
#include "themes/colors/ColorControllerThemes5To8.h"

namespace stage {
namespace {

// Call it once for a controller, since a second call would connect SwitchThemeColor again.
void RigCommon(StageSet& set, SteadyColorController& c) {
  const Palette& palette = set.palette;
  set.scheme.onSwitched.Connect(c, &SteadyColorController::SwitchThemeColor);
  palette.haze.Into(c.fogColor, c.n_fogColor);
  // Made before the sheen is drawn, because the mesh and the controller have to hold the same
  // material for a colour set by the controller to show.
  c.planarReflection = GlowMaterial(Material::kColor);
  set.Draw(set.OnBackdrop(Vec2(0), "Sheen"), Sketch().Glow({0, -0.6f}, {5, 1.2f}).ToMesh(),
           c.planarReflection);
  palette.light.Faded(0.16f).Into(c.colorPlanarReflection, c.n_colorPlanarReflection);
  c.dustPS = Dust(set, 30);

  // The falling segments keep the animal's own colours, so nothing is drawn with these.
  c.ball = Material::Create();
  c.obstacle = Material::Create();
  c.glowBall = GlowMaterial();
}

SpriteRenderer& Cone(StageSet& set, SceneObject& lamp, float width) {
  SceneObject& object = lamp.AddChild("Cone");
  // Scales the width alone, so the wide glow (0.7) and the narrow core (0.2) of a lamp keep the
  // same length.
  object.SetLocalScale({width, 1, 1});
  SpriteRenderer& cone = set.Stand(object, Art("beam"), 9);
  cone.SetSharedMaterial(GlowMaterial());
  return cone;
}

ParticleSystem& Sparks(StageSet& set, float side) {
  // A side of -1 or 1 mirrors the emitter to x = -6 or 6.
  auto& sparks = set.Particles(set.InWorld({side * 6, 1, 28}, "Sparks"), 14, 3);
  sparks.boxSize = {3, 2, 24};
  sparks.direction = {0, 0.3f, -1};
  sparks.speed = {3, 5};
  sparks.size = {0.12f, 0.3f};
  return sparks;
}

}  // namespace

void RigCones(StageSet& set, LightWallColorController& c) {
  SceneObject& left = set.OnBackdrop({-2.4f, 0}, "Left cone");
  SceneObject& right = set.OnBackdrop({2.4f, 0}, "Right cone");
  c.singleConeGlow1 = Cone(set, left, 0.7f);
  c.singleConeCore1 = Cone(set, left, 0.2f);
  c.singleConeGlow2 = Cone(set, right, 0.7f);
  c.singleConeCore2 = Cone(set, right, 0.2f);
  set.palette.light.Faded(0.14f).Into(c.colorSingleConeCore, c.n_colorSingleConeCore);
  set.palette.accent.Faded(0.2f).Into(c.colorSingleConeGlow, c.n_colorSingleConeGlow);
  left.Add<Theme_Color_Unit_1>();
  right.Add<Theme_Color_Unit_2>();
  // Comes after both colour units have been added, so that they are there to be collected.
  c.CollectColorSets();
  c.obj2Remove = {left, right};
  // The angles mirror each other, 8 to 26 against -26 to -8, while the last values differ, so the
  // cones do not move in step.
  Sway(left, 8, 26, 6);
  Sway(right, -26, -8, 7);
}

void RigLightWalls(StageSet& set, LightWallColorController& c) {
  const Palette& palette = set.palette;
  RigCommon(set, c);
  palette.light.Faded(0.5f).Into(c.colorDustPS, c.n_colorDustPS);
  c.particle_Light_Wall_1 = Streaks(set, {-6, 0.4f}, {3, 0.6f}, 9);
  c.particle_Light_Wall_2 = Streaks(set, {6, 0.4f}, {3, 0.6f}, 9);
  palette.light.Faded(0.8f).Into(c.colorLightWall_1, c.n_colorLightWall_1);
  palette.accent.Faded(0.8f).Into(c.colorLightWall_2, c.n_colorLightWall_2);
  c.particle_dotline_road_1 = Streaks(set, {-1.2f, 0}, {0, 0}, 3);
  c.particle_dotline_road_2 = Streaks(set, {1.2f, 0}, {0, 0}, 3);
  // Both lines share one material, so the single pair colorDotLineRoad is enough for the two.
  c.particle_dotline_road_2->SetSharedMaterial(c.particle_dotline_road_1->SharedMaterial());
  palette.accent.Faded(0.4f).Into(c.colorDotLineRoad, c.n_colorDotLineRoad);
}

// Also serves the haunted lane, whose ColorControllerTheme8 has to derive from this class.
void RigMistyWalk(StageSet& set, ColorControllerTheme7& c) {
  const Palette& palette = set.palette;
  RigCommon(set, c);
  c.gameCamera = set.camera;
  palette.sky.Into(c.cameraBackGroundColor, c.n_cameraBackGroundColor);
  palette.light.Faded(0.5f).Into(c.colorDustPS_Start, c.n_colorDustPS_Start);
  palette.accent.Faded(0.5f).Into(c.colorDustPS_End, c.n_colorDustPS_End);

  c.fogMeshRenderers = {FogPlane(set, 0, 1.4f, 0.45f)};
  palette.haze.Mixed(palette.light, 0.15f).Into(c.fogPlaneColor, c.n_fogPlaneColor);

  c.outsideWalkMat1 = Sparks(set, -1);
  c.outsideWalkMat2 = Sparks(set, 1);
  palette.light.Into(c.outsideWalk_Start, c.n_outsideWalk_Start);
  palette.accent.Into(c.outsideWalk_End, c.n_outsideWalk_End);
  c.dottedLinePS = {Streaks(set, {0, 0}, {5, 0}, 5)};
  palette.light.Faded(0.3f).Into(c.dottedLineColor, c.n_dottedLineColor);

  // Left and right are kept apart because they are coloured differently: light on the left, accent
  // on the right.
  c.insideWalkSprite1 = {set.Spot(set.OnBackdrop({-3.6f, -3.2f}), {4, 1.2f}, 0.16f)};
  c.insideWalkSprite2 = {set.Spot(set.OnBackdrop({3.6f, -3.2f}), {4, 1.2f}, 0.16f)};
  palette.light.Into(c.insideWalk1, c.n_insideWalk1);
  palette.accent.Into(c.insideWalk2, c.n_insideWalk2);
  // Sets the colour alone; the stage itself puts its moon's rays into rayConesMeshRenderers.
  palette.light.Into(c.rayConeColor, c.n_rayConeColor);
}

}  // namespace stage
