// A widget that is clicked.
#pragma once

#include "engine/ui/Control.h"

class Button : public Control {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEvent& /*event*/) override {
    if (IsUsable()) onClick.Raise();
  }
};
