// Moves, turns, zooms, blinks or counts one widget along a curve: once, several times or endlessly.
#pragma once

#include "engine/core/Event.h"
#include "engine/motion/Curve.h"
#include "framework/gui/GUIParams.h"
#include "framework/gui/Pose.h"

class Label;

enum class GUIAnimType {
  None,
  MoveHorizontal,
  MoveVertical,
  MoveToWorldPos,
  MoveToLocalPos,
  RotateX,
  RotateY,
  RotateZ,
  Zoom,
  Blink,
  Gradient,
  ScrollInt,
  ScrollFloat,
};
enum class GUIAnimPlayType { Once, Several, Loop };

class GUIAnimation : public Component {
 public:
  /// The step of routine mode, and of the screens' scripted transitions.
  static constexpr float kStepSeconds = 0.02f;

  /// Started whenever its screen is shown with a transition.
  bool autoPlay = false;
  GUIAnimType animType = GUIAnimType::None;
  float moveDistance = 0;
  Vec3 moveTo{0};
  float rotAngle = 0, zoomScale = 0, showingPercent = 0;
  int fromInt = 0, toInt = 0;
  float fromFloat = 0, toFloat = 0;
  Ref<Label> textBox;
  Curve animCurve;
  GUIAnimPlayType playType = GUIAnimPlayType::Once;
  int loopCount = 0;
  bool isReverseAnim = false, isResetPos = true;
  /// Steps every kStepSeconds instead of every frame.
  bool isPlayRoutine = false;
  Event<> AnimationBeginEvent, AnimationEndEvent;

  /// The parameters, each if it is a bool: isReverseAnim, isResetPos, isPlayRoutine.
  void PlayGUIAnimation(const GUIParams& parameters = {});
  /// `value` is the setting that the type needs; with one of another kind nothing plays.
  void PlayGUIAnimation(GUIAnimType type, const GUIParams::Value& value, const GUIParams& parameters = {});
  void ForceEndAnim();
  void InitPos() { rest_ = Pose::Of(Object()); }

  void OnLateFrame() override;

 private:
  Vec3 Offset() const;
  Routine Play();
  /// Applies the present moment; false when that ended a cycle.
  bool Step();
  void Apply(float value);
  void ApplyEndValue();
  void WriteEndText();
  void Finish();

  Pose rest_;
  Vec3 offset_{0};
  RoutineHandle animRoutine;
  bool updateAnim = false;
  int playCount = 0;
  double cycleStart_ = 0;
  float runTime_ = 0, curveTime_ = 0;
};
