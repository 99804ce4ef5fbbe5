// A text in a rectangle. It lets touches through.
#pragma once

#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"

class Label : public Graphic {
 public:
  explicit Label(std::string_view text = {}, const TextStyle& style = {}, Color textColor = colors::kWhite);

  const std::string& Text() const { return block_.Text(); }
  void SetText(std::string_view text);
  const TextStyle& Style() const { return block_.Style(); }
  void SetStyle(const TextStyle& style);
  void SetFontSize(float size);
  /// Switch it off for text from outside.
  void SetMarkup(bool markup);

  /// On one line.
  float PreferredWidth() const { return block_.PreferredWidth(); }
  /// At the rectangle's width.
  float PreferredHeight() const { return block_.PreferredHeight(Box().Size().x); }
  const TextBlock& Block() const { return block_; }

  void Draw(Painter& painter, Color tint) override;
  float Overhang() const override { return Style().size; }
  std::optional<float> ContentLength(Axis axis) override;

 private:
  TextBlock block_;
};
