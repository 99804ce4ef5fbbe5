// Keeps a widget in one of the current animal's colours.
#pragma once

#include "engine/scene/Component.h"

class Graphic;

namespace kit {

enum class PackColor { Background, Highlight, Darkened };

class PackTint : public Component {
 public:
  PackTint(Graphic& graphic, PackColor role);

  void OnCreate() override;

 private:
  void Paint();

  Ref<Graphic> graphic_;
  PackColor role_;
};

void Tint(Graphic& graphic, PackColor role);

}  // namespace kit
