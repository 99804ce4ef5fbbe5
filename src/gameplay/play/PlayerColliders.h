// Marks for the player's extra colliders. They do nothing with what they touch.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"

class Player;

struct PlayerCollideChecker : Component {
  Ref<Player> player;
  Ref<SceneObject> meshHolder;
  Vec3 originalScale{1};
  Tween cachedSequence;

  void OnStart() override { originalScale = meshHolder->LocalScale(); }
};

struct PlayerCollider : Component {
  Ref<Player> player;
};

struct PlayerDieCollider : Component {
  Ref<Player> player;
};
