// How a text is set in its box. Lengths are in the units of the box.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// The share of a box's spare room that lies to the left of the text, or above it.
constexpr float ShareBefore(HorizontalAlign align) { return float(align) / 2; }
constexpr float ShareBefore(VerticalAlign align) { return float(align) / 2; }

struct TextStyle {
  float size = 48;
  bool bold = true;
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  /// Lines break at the box's width; a line feed always breaks.
  bool wrap = true;
  float lineSpacing = 1;

  /// A text too large for its box gets smaller, down to `leastSize`.
  bool shrinkToFit = false;
  float leastSize = 20;
  /// What still does not fit is cut off with an ellipsis; otherwise it runs over the box.
  bool ellipsis = false;
  /// Reads <color=#RRGGBBAA>, <color=red> and </color>. Switch it off for text from outside.
  bool markup = true;

  /// Each is drawn when its colour is not clear.
  Color outlineColor = colors::kClear;
  float outlineWidth = 3;
  Color shadowColor = colors::kClear;
  Vec2 shadowOffset{0, -4};

  bool operator==(const TextStyle&) const = default;
};
