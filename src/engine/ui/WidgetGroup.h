// Fades, disables or lets touches through a whole tree of widgets.
#pragma once

#include "engine/ui/Widget.h"

class WidgetGroup final : public Widget {
 public:
  /// Tween it with `Animate(group).Field(group, group.alpha, 0, seconds)`.
  float alpha = 1;
  bool interactable = true;
  bool blocksTouches = true;

  void OnAttach() override {
    Widget::OnAttach();
    Box().group_ = this;
  }
};
