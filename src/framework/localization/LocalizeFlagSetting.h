// Highlights the button of the player's language in the language picker.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Button;

class LocalizeFlagSetting : public Component {
 public:
  void Refresh();
  /// For scene builders: fills an empty `btnArr` with the buttons below this object.
  void CollectButtons();

  void OnEnable() override { Refresh(); }

  Sprite spr_unactive, spr_active;
  /// Each is on an object that is named after its language and has an image.
  std::vector<Ref<Button>> btnArr;
};
