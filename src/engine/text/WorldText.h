// A text in its object's xy plane, seen by the cameras. The alignment says which of its sides lies at the
// object; only a line feed breaks a line.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/text/TextBlock.h"

class WorldText : public Drawable {
 public:
  explicit WorldText(std::string_view text = {}, const TextStyle& style = {}, int order = 0);

  const std::string& Text() const { return block_.Text(); }
  void SetText(std::string_view text) { block_.SetText(text); }
  const TextStyle& Style() const { return block_.Style(); }
  void SetStyle(const TextStyle& style) { block_.SetStyle(style); }

  Bounds LocalBounds() const override;
  void Draw(Painter& painter, Pass pass) override;

  /// The style's lengths to a unit of the world, as for a sprite's pixels.
  float pixelsPerUnit;

 private:
  Rect Box() const;

  TextBlock block_;
};
