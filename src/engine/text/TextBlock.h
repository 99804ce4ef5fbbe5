// A UTF-8 text with its style, ready to be measured and drawn. Its layout is kept until the text, the style
// or the size of the box changes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/TextStyle.h"

class Painter;

class TextBlock {
 public:
  TextBlock();
  explicit TextBlock(std::string_view text, const TextStyle& style = {});
  TextBlock(TextBlock&&) noexcept;
  TextBlock& operator=(TextBlock&&) noexcept;
  ~TextBlock();

  /// Setting what is already set costs only the comparison.
  void SetText(std::string_view text);
  void SetStyle(const TextStyle& style);
  const std::string& Text() const { return text_; }
  const TextStyle& Style() const { return style_; }
  /// What a reader sees: the text without its markup.
  std::string PlainText() const;

  /// Of the longest line at the style's size, without wrapping.
  float PreferredWidth() const;
  /// At the style's size. An empty text is one line high.
  float PreferredHeight(float width) const;
  /// Whether the text, after any shrinking, is cut off or runs over a box of that size.
  bool Overflows(Vec2 boxSize) const;
  /// The size of the type in a box of that size: the style's, or less after shrinking.
  float FittedSize(Vec2 boxSize) const;
  /// The place after the last character: no width, and the height of a line.
  Rect Caret(const Rect& box) const;

  /// `transform` takes the box to the painter's space. Markup colours replace `color` but keep its alpha.
  void Draw(Painter& painter, const Mat4& transform, const Rect& box, Color color) const;

 private:
  struct Cache;
  Cache& Cached() const;

  std::string text_;
  TextStyle style_;
  mutable std::unique_ptr<Cache> cache_;
};
