// A wobbling emitter of frames that fly towards the camera.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class Camera;
class Pool;

class FrameEmit : public Component {
 public:
  /// The frames of the game that pass between two emissions.
  int _maxCount = 40;
  /// Its name is that of the pool; it carries a FrameProp.
  Template _frameTemplate;
  Ref<Camera> gameCam;

  void RandomRotate();

  void OnCreate() override;
  void OnFrame() override;

 private:
  int _count = 0;
  Ref<Pool> _framePool;
};

/// Goes back to its pool when it has passed the camera. Without a camera it stays where it is.
class FrameProp : public Component {
 public:
  Vec3 pos{0};

  void SetStarted(bool canStart, Vec3 position);
  void SetCamera(Ref<Camera> camera) { gameCamera = camera; }

  void OnFrame() override;

 private:
  Ref<Camera> gameCamera;
  bool _canStart = false;
};
