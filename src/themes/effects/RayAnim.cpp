/*
 * Turns the ray about z to a random whole angle every two seconds and, on a count of frames, shows
 * or hides its mesh at random.
 */
#include "themes/effects/RayAnim.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

void RayAnim::OnCreate() {
  doAnimation();
  rd = Object().Get<MeshRenderer>();
}

void RayAnim::doAnimation() {
  constexpr float kTurnSeconds = 2;
  const Vec3 angles{Vec2(Object().LocalAngles()), Random::Int(-180, 180)};
  Animate(*this).RotateLocalTo(angles, kTurnSeconds, Ease::Linear).OnComplete([this] { doAnimation(); });
}

void RayAnim::OnFrame() {
  if (count++ < max) return;
  count = 0;
  // Each throw ignores the last, so the ray may stay out for several in a row.
  if (rd) rd->SetEnabled(Random::Int(0, 2) == 0);
}

REGISTER_COMPONENT(RayAnim);
