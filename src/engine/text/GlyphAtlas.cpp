/*
 * Rasterizes a glyph the first time it is asked for, packs it into a texture row by row, and
 * remembers where it lies. Callers round their size with RasterSize, call Find, and then take
 * CurrentTexture, because Find may have replaced the texture.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/PerRun.h"
#include "engine/text/Font.h"

namespace {

constexpr float kSmallestSize = 6, kLargestExactSize = 48, kLargestSize = 272;
constexpr float kSizesPerDoubling = 6;
/// A clear pixel on every side lets the edge fade out when the glyph lies between screen pixels.
constexpr int kMargin = 1;

struct Atlases {
  GlyphAtlas plain{Texture::Format::Coverage, 2048};
  GlyphAtlas colored{Texture::Format::Rgba, 1024};
};

}  // namespace

GlyphAtlas& GlyphAtlas::For(const Font& font) {
  Atlases& atlases = PerRun<Atlases>();
  return font.IsColored() ? atlases.colored : atlases.plain;
}

// Up to 48 the size is rounded to a whole pixel. Above that it goes up to the next of six steps
// per doubling: 50 needs 0.35 steps, takes one, and becomes 48 * 2^(1/6), or 54.
int GlyphAtlas::RasterSize(float pixelsPerEm) {
  float size = std::clamp(pixelsPerEm, kSmallestSize, kLargestSize);
  if (size > kLargestExactSize) {
    const float steps = std::ceil(std::log2(size / kLargestExactSize) * kSizesPerDoubling);
    size = std::min(kLargestExactSize * std::exp2(steps / kSizesPerDoubling), kLargestSize);
  }
  return int(std::lround(size));
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Key& key) {
  if (const auto known = entries_.find(key); known != entries_.end()) return known->second;

  const GlyphPicture picture = key.font->Rasterize(key.glyph, key.pixelsPerEm, key.outline);
  const glm::ivec2 size = picture.size + 2 * kMargin;
  // A blank or oversized glyph gets an empty entry, so it is not rasterized again while this
  // texture lasts.
  if (picture.pixels.empty() || std::max(size.x, size.y) > side_) return entries_[key];

  const glm::ivec2 corner = Reserve(size);
  texture_->Update(corner + kMargin, picture.size, picture.pixels);

  const float em = float(key.pixelsPerEm), side = float(side_);
  // Bearing is the picture's top left and y points up, so the bottom lies a picture height and a
  // margin below it.
  const Vec2 bottomLeft = picture.bearing - Vec2(kMargin, picture.size.y + kMargin);
  return entries_[key] = {Rect::FromSize(bottomLeft / em, Vec2(size) / em),
                          Rect::FromSize(Vec2(corner) / side, Vec2(size) / side)};
}

// May clear the entries, so Find must store its new entry after this call.
glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
  if (cursor_.x + size.x > side_) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
  if (!texture_ || cursor_.y + size.y > side_) {
    // A new texture, since glyphs that wait to be drawn still hold the old one.
    texture_ = std::make_shared<Texture>(glm::ivec2(side_), format_);
    entries_.clear();
    cursor_ = {0, 0};
    rowHeight_ = 0;
  }
  const glm::ivec2 corner = cursor_;
  cursor_.x += size.x;
  rowHeight_ = std::max(rowHeight_, size.y);
  return corner;
}
