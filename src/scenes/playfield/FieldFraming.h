// Frames the play field on a screen of any shape, and pulls back as the animal rises at the end of a run.
#pragma once

#include "engine/scene/Component.h"

class Camera;
class Character;

namespace field {

/// From 0 in play to 1 when the animal has risen.
float RiseOf(const Character& character);

/// Half the height that the camera sees once an animal of that height, feet to crown, has risen. However tall
/// it has grown, the whole of it is in the picture; a short one is seen as closely as in play.
float RisenHalfHeight(float animalHeight, float inPlayHalfHeight);
/// How much larger than life the risen animal's head, body and the width of its neck are drawn: when the
/// camera has to pull back further than this, they keep the size on the screen that they have there, and the
/// face reads.
float RisenLookScale(float risenHalfHeight, float inPlayHalfHeight);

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
