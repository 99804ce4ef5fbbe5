// Props that turn about their own axes by a fixed angle each frame.
#pragma once

#include "engine/scene/SceneObject.h"

class RotateObject : public Component {
 public:
  /// Degrees a frame, read when the component is created.
  float x = 0, y = 5, z = 0;

  void OnCreate() override { rot = {x, y, z}; }
  void OnFrame() override { Object().Rotate(rot); }

 private:
  Vec3 rot{0};
};

class SecondTrailBehavior : public Component {
 public:
  void OnFrame() override { Object().Rotate(rotvalue); }

 private:
  Vec3 rotvalue{0, 30, 0};
};
