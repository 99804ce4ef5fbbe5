// General-purpose helpers under one name. Those that wait across frames need one MyUtils in the scene.
#pragma once

#include "engine/scene/Component.h"
#include "framework/utils/myutils/MyGeometry.h"
#include "framework/utils/myutils/MyNumbers.h"
#include "framework/utils/myutils/MySceneTools.h"
#include "framework/utils/myutils/MyTimeTexts.h"

class Label;

class MyUtils : public Component,
                public MyGeometry,
                public MyNumbers,
                public MySceneTools,
                public MyTimeTexts {
 public:
  /// The first one created.
  static inline Ref<MyUtils> Instance;

  /// A routine for the caller to start: counts the label from one number to the other in real time.
  static Routine TweenValueForTextUI(Ref<Label> text, int from, int to, float duration);
  /// In real time.
  static void TweenScale(SceneObject& target, float duration, float from, float to, bool pingpong);
  /// `duration` is real seconds.
  static void SlowMotion(float timescale, float duration);
  /// Holds the time scale for `hold` real seconds, then returns to 1 over `recovery`.
  static void SmoothSlowMotion(float unused, float timescale, float hold, float recovery);

  void OnCreate() override;
};
