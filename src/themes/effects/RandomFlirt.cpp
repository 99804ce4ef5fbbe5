/*
 * Turns both props to zero local rotation and back, waits a random number of whole seconds and
 * starts over. Both props must be set, since OnCreate reads their angles.
 */
#include "themes/effects/RandomFlirt.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"

namespace {

Tween Twitch(SceneObject& prop) {
  constexpr float kSeconds = 0.1f;
  return Animate(prop).RotateLocalTo(Vec3(0), kSeconds).Loop(2, LoopMode::Yoyo);
}

}  // namespace

void RandomFlirt::OnCreate() {
  leftCurrent = leftTarget = left->LocalAngles();
  rightCurrent = rightTarget = right->LocalAngles();
  TwitchLater();
}

void RandomFlirt::TwitchLater() {
  constexpr int kDelayLimit = 5;
  Animate(*this).Wait(float(Random::Int(0, kDelayLimit))).OnComplete([this] {
    // Only the left prop leads on to the next wait; if both did, the running chains would double
    // with every twitch.
    Twitch(*left).OnComplete(Bind(*this, &RandomFlirt::TwitchLater));
    Twitch(*right);
  });
}

REGISTER_COMPONENT(RandomFlirt);
