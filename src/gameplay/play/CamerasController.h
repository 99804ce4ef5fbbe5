// The cameras of the main character and of an opponent: their backgrounds, and their shares of a split
// screen.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Camera;

class CamerasController : public Component {
 public:
  Ref<Camera> mainCharacterCamera, opponentCharacterCamera;

  void ChangeMCCameraColor(Color color);
  void ChangeOpponentCameraColor(Color color);
  /// After a moment the opponent's view slides out to the right.
  void ShowFullMainChar() { MoveSplit(0.5f, 1); }
  /// After a moment the two views share the screen.
  void ShowAllChar() { MoveSplit(1, 0.5f); }

 private:
  void MoveSplit(float from, float to);
};
