// Writes "up to so many diamonds" in the player's language.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;

class LoadingDiamondText : public Component {
 public:
  std::string diamondAmount;
  Ref<Label> textbox;

  void OnStart() override;
};
