// Frames the play field on a screen of any shape, and pulls back as the animal rises at the end of a run.
#pragma once

#include "engine/scene/Component.h"

class Camera;
class Character;

namespace field {

/// From 0 in play to 1 when the animal has risen.
float RiseOf(const Character& character);

class FieldFraming : public Component {
 public:
  /// Once the animal has risen, the ground fills this share of the screen.
  static constexpr float kGroundShare = 0.42f;

  FieldFraming(Camera& camera, Character& character);

  void OnLateFrame() override;

 private:
  Ref<Camera> camera_;
  Ref<Character> character_;
};

}  // namespace field
