// Keeps the drawing and the touches of the widgets below it inside its rectangle.
#pragma once

#include "engine/ui/Widget.h"

class ClipMask final : public Widget {
 public:
  void OnAttach() override {
    Widget::OnAttach();
    Box().mask_ = this;
  }
};
