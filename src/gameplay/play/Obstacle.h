// An object on the track that vanishes with a burst and is then ready to be used again.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class BlockDebugText;
class ParticleSystem;
class Player;

class Obstacle : public Component {
 public:
  Ref<SceneObject> mesh;
  Ref<ParticleSystem> parDestroy;
  bool isStarted = false, isHitMC = false, isMiss = false, isHitGround = false, isCorrected = false;
  bool isFirstUpdateFrame = true, isFirstUpdateFrame2 = true, isRightDirection = false;
  float timePassedAfterSpawn = 0, timeAppear = 0, differentTimeOnSlashed = 0, speedZ_Begin = -20,
        speedZ_Min = -20;
  int ID = 0;
  Vec3 moveSpeed{0};
  Ref<Player> player;
  Ref<BlockDebugText> blockDebugText;
  std::vector<Ref<SceneObject>> Glow2Remove;

  void SetStarted(bool started) { isStarted = started; }
  void SetHitMC(bool hit) { isHitMC = hit; }
  bool IsLastHitHasRightDirection() const { return isRightDirection; }
  SceneObject& transformCached() const { return Object(); }

  /// Bursts and then goes. Under the content tool it is only marked as hit.
  void Destroy();
  /// Goes at once.
  void DestroyWhenDie();
  void _Reset();

 private:
  Routine Burst();
};
