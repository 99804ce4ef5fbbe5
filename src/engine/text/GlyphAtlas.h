// Keeps drawn glyphs in one texture. When it is full it starts afresh, so its memory never grows.
#pragma once

#include <map>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

class Font;

class GlyphAtlas {
 public:
  struct Key {
    const Font* font = nullptr;
    unsigned glyph = 0;
    int pixelsPerEm = 0;
    float outline = 0;  ///< in pixels

    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    /// Around the pen, in ems. Empty for a blank.
    Rect rect;
    Rect uv;
  };

  /// This run's atlas for the glyphs of that font.
  static GlyphAtlas& For(const Font& font);
  /// The size to draw a glyph at that is `pixelsPerEm` on the screen. There are few, so that a label that
  /// grows and shrinks finds its glyphs again.
  static int RasterSize(float pixelsPerEm);

  GlyphAtlas(Texture::Format format, int side) : format_(format), side_(side) {}

  /// The entry and the texture belong together until the next call.
  const Entry& Find(const Key& key);
  const std::shared_ptr<Texture>& CurrentTexture() const { return texture_; }

 private:
  glm::ivec2 Reserve(glm::ivec2 size);

  Texture::Format format_;
  int side_;
  std::shared_ptr<Texture> texture_;
  std::map<Key, Entry> entries_;
  glm::ivec2 cursor_{0};
  int rowHeight_ = 0;
};
