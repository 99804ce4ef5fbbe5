// Shakes the play camera.
#pragma once

#include "framework/Singletons.h"

class AnimationPlayer;

class CameraShakeControl : public Quendral::Utils::SingletonMono<CameraShakeControl> {
 public:
  static constexpr const char* kStartClip = "Camera_Start";
  static constexpr const char* kShakeClip = "camera_shake_1";

  Ref<AnimationPlayer> anim;

  /// Does nothing while the camera makes its entrance.
  void Shake_1();
};
