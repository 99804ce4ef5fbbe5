// A text turned into glyphs, before it has a size or a box. Lengths are in ems.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/Markup.h"

class Font;

struct ShapedGlyph {
  const Font* font = nullptr;
  unsigned index = 0;
  float advance = 0;
  Vec2 offset{0};
  std::optional<Color> color;
  bool rightToLeft = false;
};

/// The glyphs that stay together whatever happens: mostly one character.
struct GlyphCluster {
  enum class Break { Never, Allowed, Forced };

  std::size_t firstGlyph = 0, glyphsEnd = 0;
  float advance = 0;
  bool isBlank = false;
  Break breakAfter = Break::Never;
};

struct ShapedText {
  static ShapedText Shape(std::span<const TextSpan> spans, bool bold);

  /// Both in reading order.
  std::vector<ShapedGlyph> glyphs;
  std::vector<GlyphCluster> clusters;
};
