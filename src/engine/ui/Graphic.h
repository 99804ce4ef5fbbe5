// A widget that draws something in its rectangle. Parents are drawn before children, siblings in their order.
#pragma once

#include <optional>

#include "engine/ui/Widget.h"

class Painter;

class Graphic : public Widget {
 public:
  Color color = colors::kWhite;
  /// A touch on the rectangle goes to this widget or a handler above it, and to nothing behind.
  bool blocksTouches = true;

  /// Draws in the object's own space; `tint` is what the widgets above multiply `color` by.
  virtual void Draw(Painter& painter, Color tint) = 0;
  /// How far drawing may reach beyond the rectangle, in units.
  virtual float Overhang() const { return 0; }
  /// True when nothing behind the rectangle shows through.
  virtual bool IsOpaque() const { return false; }
  /// The length that UiRect::FitContent takes.
  virtual std::optional<float> ContentLength(Axis /*axis*/) { return std::nullopt; }

  void OnAttach() override {
    Widget::OnAttach();
    Box().graphics_.emplace_back(this);
    Box().InvalidateLayout();
  }
};
