// Answers a press by shrinking a button, or one of its children, until the finger lifts.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

class ButtonResponsive : public Component, public PressHandler {
 public:
  Vec3 vectorScale{-0.5f};
  bool isUsingChildImage = false;
  Ref<SceneObject> childTransform;

  void PunchScaleButton(SceneObject& target);
  void ReturnToStartScale(SceneObject& target);

  void OnStart() override;
  void OnPointerDown(const PointerEvent& /*event*/) override { PunchScaleButton(Target()); }
  void OnPointerUp(const PointerEvent& /*event*/) override { ReturnToStartScale(Target()); }

 private:
  SceneObject& Target() const { return isUsingChildImage ? *childTransform : Object(); }

  Tween scaleTween;
  Vec3 originalScale{1};
};

/// Marks a button that leads to the top of a list.
class BtnTopControl : public Component {};
