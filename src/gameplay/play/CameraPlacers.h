// Three ways to place a camera: after the player, level with the main camera, or at one of two marks.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Camera;
class Player;

/// Keeps its distance from the player's object in height and depth.
class CamFollow : public Component {
 public:
  Ref<Player> player;
  Vec3 deltaPos{0};

  void OnStart() override;
  void OnFrame() override;

 private:
  Vec3 offset{0};
};

/// Drifts to the main camera's height, less the difference between the two bodies.
class OpponentCamera : public Component {
 public:
  Ref<SceneObject> mainCharacterBody, opponentCharacterBody;
  Ref<Camera> mainCamera;

  void OnFrame() override;
};

class AbTestCamPosition : public Component {
 public:
  Ref<SceneObject> CamPos1, CamPos2;

  void SetPos1() { TakePlaceOf(*CamPos1); }
  void SetPos2() { TakePlaceOf(*CamPos2); }

  void OnStart() override { SetPos2(); }

 private:
  void TakePlaceOf(const SceneObject& mark);
};
