// Draws a trail behind a finger that drags across the main menu.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Camera;

class TrailMainMenu : public Component {
 public:
  Ref<SceneObject> trails, trailHolder;
  Ref<Camera> UICamera;

  void OnFingerDown(int finger, Vec2 position);
  void OnFingerUp(int finger, Vec2 position);
  void OnFingerDragMove(int finger, Vec2 position, Vec2 movement);
  static Routine DelaySetActive(Ref<SceneObject> object, bool active, float seconds);

  void OnStart() override;
};
