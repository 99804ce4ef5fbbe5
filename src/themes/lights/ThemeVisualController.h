// The cue driver: knows the stage's lights by group, and plays a script of cues or an automatic show on them.
#pragma once

#include <array>

#include "framework/Singletons.h"
#include "themes/lights/LedLight.h"
#include "themes/lights/VisualData.h"

class AnimationPlayer;
class ColorControllerTheme7;
class ThemeColorChangeConrtrol;

class ThemeVisualController : public Quendral::Utils::SingletonMono<ThemeVisualController> {
 public:
  using Group = Refs<LedLight>;

  /// The cues still to play, in ascending time, and the whole script for a restart.
  std::vector<VisualData> visualDatas, cachedManualVisual;
  /// The time of the cues that the next step plays.
  float curTime = 0;
  std::vector<VisualData> currentVisualDatas;

  Group topLeftLedLights, topRightLedLights, bottomLeftLights, bottomRightLights, insideWalk, outsideWalk,
      fogColors;
  Ref<ThemeColorChangeConrtrol> colorControllerTheme;

  /// The automatic show, in seconds of GLOBAL_PLAYER_TIME, and how far it has come in each list.
  std::vector<float> autoBlinkingLed, autoChangeColor, autoInsideWalkLights, autoOutsideWalkLights,
      autoFogLeds;
  int _curAutoTime = 0, autoInsideWalk = 0, autoOutsideWalk = 0, autoFogFadeIn = 0, autoFogFadeOut = 0,
      autoChangeColorIndex = 0;

  // Nothing reads these.
  int index = 0, _previousNum = -1;
  float lastTime = 0;
  Ref<AnimationPlayer> anim;
  Ref<ColorControllerTheme7> colorControllerTheme7;

  void AddLights(LedLightType lightType, LedLight& light);
  void SetAuto(bool isAuto) { _isAuto = isAuto; }
  /// In an endless loop the script leaves the beams alone.
  void SetEndLessLoop(bool isEndless) { _isEndlessLoop = isEndless; }

  void VisualizeLedWithManual();
  /// At most one action for each list, so it wants a call every frame.
  void AutoVisualizeLed();
  void RewindAutoShow();
  void ResetForEndlessLoop();
  void SortAllLists();
  void TurnOffAllAlpha();
  void TurnOnAllAlpha();
  void SwitchColor();
  /// Flashes both top beams or both bottom ones.
  void Option1();
  /// Flashes one of the four beams.
  void Option2();
  /// 0 when there are fewer than two choices.
  int RandomWithoutSamePreviousValue(int maxExclusive);

  static void HandleSwitchVisualValue(VisualValue value, Group& group, float duration);
  static void InstantLightChange(Group& group);
  static void FadeInLightChange(Group& group, float duration);
  static void FadeOutLightChange(Group& group, float duration);

  void HandleLeftBeamTop(VisualValue value, float duration);
  void HandleRightBeamTop(VisualValue value, float duration);
  void HandleLeftBeamBottom(VisualValue value, float duration);
  void HandleRightBeamBottom(VisualValue value, float duration);
  void HandleInsideWalkLed(VisualValue value, float duration);
  void HandleOutSideWalkLed(VisualValue value, float duration);
  void HandleFogColor(VisualValue value, float duration);
  void HandleCameraShake(VisualValue /*value*/) {}
  void HandleChangeSceneColor(VisualValue value);

 private:
  /// In the order of LedLightType, from TopLeft on.
  std::array<Group*, 7> Groups();
  void PlayCue(const VisualData& cue);

  bool _isEndlessLoop = false, _isAuto = false;
  int _previousRand = -1;
};
