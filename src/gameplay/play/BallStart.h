// The start block: shows its direction with a turning arrow, a hint and an indicator, and bursts when hit.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "gameplay/level/LevelData.h"

class AnimationPlayer;
class MeshRenderer;
class ParticleSystem;

class BallStart : public Component {
 public:
  static constexpr const char* kIndicatorClip = "IndicatorAnim";

  Ref<SceneObject> arrowBox, squareBox, reflectObject, tutorialAnimation;
  Ref<ParticleSystem> hitEffect, lightColEffect;
  Ref<Trigger> rayCastCollider;
  Ref<AnimationPlayer> indicator;
  LevelData::Direction direction{};
  bool isHitMC = false;

  std::function<void()> onBallHitGroundWithoutHitMC;
  std::vector<Ref<MeshRenderer>> ballInsideMeshes;
  bool isHitGround = false, isCorrected = false, isFirstUpdateFrame = true;
  float timePassedAfterSpawn = 0;

  // In degrees about the z axis.
  static float ArrowAngle(LevelData::Direction direction);
  static float IndicatorTilt(LevelData::Direction direction);

  void OnHit(const std::vector<LevelData::Direction>& directions = {});
  /// Only the height of `desiredPos` counts.
  Routine C_MoveUp(Vec3 desiredPos);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine TurnArrow(float angle);

  RoutineHandle showingIndicator_, hidingIndicator_;
};
