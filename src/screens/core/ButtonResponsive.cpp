/*
 * Shrinks the target on a press and eases it back to the scale noted at the start; one tween
 * handle serves both moves.
 */
#include "screens/core/ButtonResponsive.h"

#include "engine/scene/SceneObject.h"

namespace {
constexpr float kShrinkDivisor = 1.2f;
constexpr float kSeconds = 0.2f;
}  // namespace

void ButtonResponsive::OnStart() { originalScale = Target().LocalScale(); }

void ButtonResponsive::PunchScaleButton(SceneObject& target) {
  // A press during a running tween is ignored, so a half-shrunk scale is not divided again.
  if (!scaleTween.IsPlaying())
    scaleTween = Animate(target).ScaleTo(target.LocalScale() / kShrinkDivisor, kSeconds);
}

void ButtonResponsive::ReturnToStartScale(SceneObject& target) {
  // A quick release can come before the shrinking ends, so that tween is stopped first.
  scaleTween.Stop();
  scaleTween = Animate(target).ScaleTo(originalScale, kSeconds);
}

REGISTER_COMPONENT(ButtonResponsive);
REGISTER_COMPONENT(BtnTopControl);
