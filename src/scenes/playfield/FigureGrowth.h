// Draws the risen animal larger than life, so that its face still reads when the camera pulls far back.
#pragma once

#include "engine/scene/Component.h"

class CharacterSkinController;

namespace field {

/// On the figure that carries the head, the body and the neck.
class FigureGrowth : public Component {
 public:
  explicit FigureGrowth(CharacterSkinController& parts);

  /// The head grows from the crown and the body from the feet, so the height that the scale reads stays
  /// the same. The neck grows only in width, and starts as far under the grown head as it does at life size.
  void ShowLarger(float scale);
  /// 1 at life size.
  float Scale() const { return scale_; }

 private:
  Ref<CharacterSkinController> parts_;
  float scale_ = 1;
};

}  // namespace field
