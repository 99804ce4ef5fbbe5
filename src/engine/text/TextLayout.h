// Shaped text broken into lines, fitted and aligned in a box. Places count from the box's bottom left.
#pragma once

#include <vector>

#include "engine/text/ShapedText.h"
#include "engine/text/TextStyle.h"

struct PlacedGlyph {
  const Font* font = nullptr;
  unsigned index = 0;
  /// On the baseline.
  Vec2 pen{0};
  std::optional<Color> color;
};

struct TextLayout {
  static TextLayout Make(const ShapedText& text, const TextStyle& style, Vec2 boxSize);
  /// The room that the text takes at the style's size when lines may be that wide.
  static Vec2 Measure(const ShapedText& text, const TextStyle& style, float width);

  float size = 0;
  bool overflows = false;
  std::vector<PlacedGlyph> glyphs;
  Rect caret;
};
