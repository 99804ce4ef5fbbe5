// The base of the components that need a rectangle; it adds one to an object that has none.
#pragma once

#include "engine/ui/UiRect.h"

class Widget : public Component {
 public:
  UiRect& Box() const { return *box_; }

  /// An override calls this first.
  void OnAttach() override { box_ = RectOf(*this); }

 private:
  Ref<UiRect> box_;
};
