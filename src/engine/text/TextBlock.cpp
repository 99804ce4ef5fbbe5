/*
 * Holds a text and its style, and does the costly work when a measurement or drawing first needs
 * it. Cached shapes the text, LayoutIn places the glyphs in a box, and Draw paints that layout in
 * up to three layers. Changing the text or style drops the whole cache, a new font choice rebuilds
 * it, and a new box size repeats only the layout.
 */
#include "engine/text/TextBlock.h"

#include <cmath>
#include <limits>

#include "engine/render/Painter.h"
#include "engine/text/Font.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

struct TextBlock::Cache {
  // One layout is kept, so a call with another size overwrites what an earlier reference points
  // to. The first call finds no size and makes one.
  const TextLayout& LayoutIn(Vec2 size, const TextStyle& style) {
    if (boxSize != size) {
      layout = TextLayout::Make(shaped, style, size);
      boxSize = size;
    }
    return layout;
  }

  const void* fontChoice = nullptr;  // the fonts were chosen for this
  ShapedText shaped;
  std::optional<Vec2> boxSize;
  TextLayout layout;
  std::optional<float> preferredWidth, heightMeasuredAt;
  float preferredHeight = 0;
};

namespace {

/// One pass over the glyphs: the shadow, the outline or the letters themselves.
struct Layer {
  Vec2 origin;
  Color color;
  float outline = 0;
  bool isFace = false;
};

void DrawLayer(Painter& painter, const Mat4& transform, const TextLayout& layout, int rasterSize,
               const Layer& layer) {
  // Turns the outline into raster pixels, rounded up to a quarter so that close widths share atlas
  // entries. Width 2 at size 40 and raster size 48 is 2.4 pixels, which becomes 2.5.
  const float outlinePixels = std::ceil(layer.outline / layout.size * float(rasterSize) * 4) / 4;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    Color color = layer.color;
    // The two alphas multiply: a half-transparent tag in a block at half alpha gives a quarter.
    if (layer.isFace && glyph.color) color = glyph.color->WithAlpha(glyph.color->a * layer.color.a);
    if (glyph.font->IsColored()) {
      if (!layer.isFace) continue;
      // Such glyphs bring their own colours, so only the alpha of the text colour applies. They
      // have no shadow or outline.
      color = colors::kWhite.WithAlpha(color.a);
    }

    GlyphAtlas& atlas = GlyphAtlas::For(*glyph.font);
    const GlyphAtlas::Entry& entry = atlas.Find({glyph.font, glyph.index, rasterSize, outlinePixels});
    if (entry.rect.IsEmpty()) continue;
    const Vec2 pen = layer.origin + glyph.pen;
    const Rect rect{pen + entry.rect.min * layout.size, pen + entry.rect.max * layout.size};
    // The texture must be asked for after Find, which may have started a new one.
    painter.DrawQuad(atlas.CurrentTexture(), rect, entry.uv, transform, color);
  }
}

}  // namespace

// These are defined here because the unique_ptr needs the complete Cache to destroy it.
TextBlock::TextBlock() = default;
TextBlock::TextBlock(std::string_view text, const TextStyle& style) : text_(text), style_(style) {}
TextBlock::TextBlock(TextBlock&&) noexcept = default;
TextBlock& TextBlock::operator=(TextBlock&&) noexcept = default;
TextBlock::~TextBlock() = default;

void TextBlock::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  cache_.reset();
}

void TextBlock::SetStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  cache_.reset();
}

std::string TextBlock::PlainText() const { return style_.markup ? Markup::Strip(text_) : text_; }

// Fills the cache from const methods, so even reading one block from two threads at once needs a
// lock.
TextBlock::Cache& TextBlock::Cached() const {
  if (!cache_ || cache_->fontChoice != Fonts::CurrentChoice()) {
    const std::vector<TextSpan> spans = style_.markup ? Markup::Parse(text_) : std::vector{TextSpan{text_}};
    // The spans point into text_, but the shaped text keeps only their colours. A new Cache also
    // forgets the old measurements and layout.
    cache_.reset(new Cache{Fonts::CurrentChoice(), ShapedText::Shape(spans, style_.bold)});
  }
  return *cache_;
}

float TextBlock::PreferredWidth() const {
  Cache& cache = Cached();
  if (!cache.preferredWidth) {
    cache.preferredWidth =
        TextLayout::Measure(cache.shaped, style_, std::numeric_limits<float>::infinity()).x;
  }
  return *cache.preferredWidth;
}

float TextBlock::PreferredHeight(float width) const {
  Cache& cache = Cached();
  // An empty optional differs from every width, so the first call measures. Only the last width is
  // remembered.
  if (cache.heightMeasuredAt != width) {
    cache.preferredHeight = TextLayout::Measure(cache.shaped, style_, width).y;
    cache.heightMeasuredAt = width;
  }
  return cache.preferredHeight;
}

bool TextBlock::Overflows(Vec2 boxSize) const { return Cached().LayoutIn(boxSize, style_).overflows; }

float TextBlock::FittedSize(Vec2 boxSize) const { return Cached().LayoutIn(boxSize, style_).size; }

Rect TextBlock::Caret(const Rect& box) const {
  const Rect& caret = Cached().LayoutIn(box.Size(), style_).caret;
  return {box.min + caret.min, box.min + caret.max};
}

void TextBlock::Draw(Painter& painter, const Mat4& transform, const Rect& box, Color color) const {
  if (text_.empty() || color.a <= 0) return;
  const TextLayout& layout = Cached().LayoutIn(box.Size(), style_);
  const float pixelsPerEm = layout.size * painter.PixelsPerUnit(transform, Vec3(box.Center(), 0));
  // Written as a negation so that NaN stops here too.
  if (!(pixelsPerEm >= 1)) return;

  const auto faded = [&](Color other) { return other.WithAlpha(other.a * color.a); };
  // An invisible outline counts as no outline; otherwise the shadow would be wider than the
  // letters seen.
  const float outline = style_.outlineColor.a > 0 ? style_.outlineWidth : 0;
  // From back to front. The shadow takes the outline's width to match the outlined letters.
  const Layer layers[] = {{box.min + style_.shadowOffset, faded(style_.shadowColor), outline},
                          {box.min, faded(style_.outlineColor), outline},
                          {box.min, color, 0, true}};
  for (const Layer& layer : layers) {
    if (layer.color.a > 0) DrawLayer(painter, transform, layout, GlyphAtlas::RasterSize(pixelsPerEm), layer);
  }
}
