// A ray of light that keeps turning to new angles, and now and then goes out.
#pragma once

#include "engine/scene/Component.h"

class MeshRenderer;

class RayAnim : public Component {
 public:
  /// The frames between two throws of the coin.
  unsigned max = 50;

  void doAnimation();

  void OnCreate() override;
  void OnFrame() override;

 private:
  Ref<MeshRenderer> rd;
  unsigned count = 0;
};
