// A stage's two-colour scheme: every colour exists twice, and a swap exchanges them all.
#pragma once

#include <set>

#include "engine/core/Event.h"
#include "themes/colors/ColorChangeUnits.h"

class Camera;

class ThemeColorChangeConrtrol : public Component {
 public:
  /// The current colour, then the alternate. Left empty, it leaves its target alone.
  using Colors = std::vector<Color>;

  bool fogEnable = true, isColorChange_Ball = true;
  /// The main camera unless one is given.
  Ref<Camera> gameCamera;
  MaterialPtr ball, obstacle, glowBall;
  Template templateBall, templateObstacle;
  Colors ballColor_Color, ballColor_Emission, obstacleColor_Emission, glowBallColor, fogColor,
      cameraBackGroundColor;
  /// Shown by turns, from the first swap on.
  Refs<SceneObject> ColorBlueArr, ColorRedArr;

  std::vector<ColorChangeUnit_SpriteRenderer> list_ColorChangeUnit_SpriteRenderer;
  std::vector<ColorChangeUnit_MeshRenderer> list_ColorChangeUnit_MeshRenderer;
  std::vector<ColorChangeUnit_ParticleSystemRenderer_SingleColor>
      list_ColorChangeUnit_ParticleSystemRenderer_SingleColor;
  std::vector<ColorChangeUnit_ParticleSystemRenderer_MinMaxGradient>
      list_ColorChangeUnit_ParticleSystemRenderer_MinMaxGradient;
  std::vector<ColorChangeUnit_Emission> list_ColorChangeUnit_Emission;
  std::vector<ColorChangeUnit_ParticleSystemRenderer_Material>
      list_ColorChangeUnit_ParticleSystemRenderer_Material;

  /// Raised after a swap, for what turns over together with the scheme.
  Event<> onSwitched;

  // Nothing reads these in play.
  Refs<SpriteRenderer> spriteRenderers;
  Refs<MeshRenderer> meshRenderers;
  Refs<ParticleSystem> particleSystems;
  Color colorEmpty;
  float value = 1;

  /// For builders: replaces the units, but for the emission ones, by one for each colour found below.
  void CollectUnits();

  void SettingFog();
  // The lowest quality tier skips these two.
  void UpdateColor();
  void SwitchThemeColor();

  void OnStart() override;

 private:
  template <class Action>
  void ForEachUnit(Action action);
  void ApplySceneColors();
  /// Whether there is a pair to use. Anything between none and a pair is reported, once.
  bool HasPair(const Colors& colors, std::string_view name);
  bool HasFogPair();
  void ReportOnce(std::string_view name);

  bool isBlue = true;
  std::set<std::string_view> reported_;
};
