// The colour controllers of the richer stages, whose palettes stay as they are between exchanges.
#pragma once

#include "themes/colors/ColorController.h"

class Camera;
class MeshRenderer;
class SpriteRenderer;

/// What themes 5 and 6 share: two cones, two walls of light, and their savings on the lowest quality tier.
class LightWallColorController : public SteadyColorController {
 public:
  Ref<SpriteRenderer> singleConeCore1, singleConeGlow1, singleConeCore2, singleConeGlow2;
  Ref<ParticleSystem> particle_Light_Wall_1, particle_Light_Wall_2, particle_dotline_road_1,
      particle_dotline_road_2;
  Color colorDustPS, colorSingleConeCore, colorSingleConeGlow, colorLightWall_1, colorLightWall_2,
      colorDotLineRoad;
  Color n_colorDustPS, n_colorSingleConeCore, n_colorSingleConeGlow, n_colorLightWall_1, n_colorLightWall_2,
      n_colorDotLineRoad;
  Refs<SceneObject> array_color_1, array_color_2;
  /// Left out on the lowest quality tier.
  Refs<SceneObject> obj2Remove;

  /// For builders: fills the two arrays with the marked objects below.
  void CollectColorSets();
  void SettingFog() override;
  void OnStart() override;

 protected:
  using SteadyColorController::SteadyColorController;
  void PaintWalls(PaletteBrush& brush, float secondsAhead);
  std::vector<Twins> WallTwinsAnd(std::initializer_list<Twins> more);
};

class ColorControllerTheme5 : public LightWallColorController {
 public:
  ColorControllerTheme5() : LightWallColorController(115) {}

  MaterialPtr fogPlane, lightWall, dotLightRoad, dotLightWall;
  Ref<ParticleSystem> particle_dotline_wall_1, particle_dotline_wall_2;
  Color colorDotLineWall, n_colorDotLineWall;

 protected:
  void Paint(PaletteBrush& brush) override;
  std::vector<Twins> ExchangeList() override;
};

class ColorControllerTheme6 : public LightWallColorController {
 public:
  ColorControllerTheme6() : LightWallColorController(97) {}

  MaterialPtr smokePlane, subSmokePlane, ground, mat_particle_DotLine_Road;
  Color smokeColor, subSmokeColor, colorGround;
  Color n_smokeColor, n_subSmokeColor, n_colorGround;

 protected:
  void Paint(PaletteBrush& brush) override;
  std::vector<Twins> ExchangeList() override;
};

class ColorControllerTheme7 : public SteadyColorController {
 public:
  ColorControllerTheme7() : SteadyColorController(97.2f) {}

  /// This and `fogMeshShadow` may be left unset.
  Ref<Camera> gameCamera;
  Ref<ParticleSystem> outsideWalkMat1, outsideWalkMat2;
  Refs<ParticleSystem> dottedLinePS;
  Refs<SpriteRenderer> insideWalkSprite1, insideWalkSprite2, insideWalkSprite3, insideWalkSprite4;
  Refs<MeshRenderer> rayConesMeshRenderers, fogMeshRenderers, fog_b_MeshRendererArr, fog_c_MeshRendererArr;
  Ref<MeshRenderer> fogMeshShadow;
  Color fogPlaneColor, cameraBackGroundColor, colorDustPS_Start, colorDustPS_End, dottedLineColor,
      outsideWalk_Start, outsideWalk_End, insideWalk1, insideWalk2, insideWalk3, insideWalk4, rayConeColor,
      fogPlaneShadowColor, fogPlaneColor_b, fogPlaneColor_c;
  Color n_fogPlaneColor, n_cameraBackGroundColor, n_colorDustPS_Start, n_colorDustPS_End, n_dottedLineColor,
      n_outsideWalk_Start, n_outsideWalk_End, n_insideWalk1, n_insideWalk2, n_insideWalk3, n_insideWalk4,
      n_rayConeColor, n_fogPlaneShadowColor, n_fogPlaneColor_b, n_fogPlaneColor_c;

 protected:
  void Paint(PaletteBrush& brush) override;
  std::vector<Twins> ExchangeList() override;
  std::vector<Twins> WalkTwinsAnd(std::initializer_list<Twins> more);
};

class ColorControllerTheme8 : public ColorControllerTheme7 {
 public:
  Refs<MeshRenderer> fog_1_MeshRendererArr;
  Refs<SpriteRenderer> fog_2_a_spriteRendererArr, fog_2_b_spriteRendererArr, quadLights, MidRays;
  Color fogPlaneColor_1, fogPlaneColor_2_a, fogPlaneColor_2_b, midRayColor;
  Color n_fogPlaneColor_1, n_fogPlaneColor_2_a, n_fogPlaneColor_2_b, n_midRayColor;

  /// For builders: fills the two lists of fog sprites by the names of the active sprites below.
  void CollectFogSprites();
  void OnStart() override;

 protected:
  void Paint(PaletteBrush& brush) override;
  std::vector<Twins> ExchangeList() override;
};
