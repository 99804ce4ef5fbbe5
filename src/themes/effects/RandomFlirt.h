// Two props, such as a pair of wings, that twitch together every few seconds.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class RandomFlirt : public Component {
 public:
  Ref<SceneObject> left, right;

  void OnCreate() override;

 private:
  void TwitchLater();

  Vec3 leftCurrent{0}, leftTarget{0}, rightCurrent{0}, rightTarget{0};
};
