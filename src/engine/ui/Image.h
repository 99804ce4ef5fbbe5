// A picture or, without one, a plain or rounded panel.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

class Image : public Graphic {
 public:
  /// From the left, from the bottom, or clockwise from the top.
  enum class Fill { Whole, Horizontal, Vertical, Radial };
  /// As a corner radius: a pill or a circle.
  static constexpr float kRound = 1e6f;

  Image() = default;
  explicit Image(Color panelColor, float radius = 0) : cornerRadius(radius) { color = panelColor; }
  /// Keeps the picture's aspect, and draws nothing while it has no picture.
  explicit Image(Sprite picture) : sprite(std::move(picture)), keepAspect(true), needsSprite(true) {}

  Sprite sprite;
  DrawMode mode = DrawMode::Plain;
  /// Units to a pixel of the sprite, in borders and tiles.
  float pixelSize = 1;
  bool keepAspect = false;
  bool needsSprite = false;

  /// A radial fill without a sprite is a disc, or a ring of `ringWidth`.
  Fill fill = Fill::Whole;
  float fillAmount = 1;
  bool fillReversed = false;

  /// Also cuts a sprite.
  float cornerRadius = 0;
  /// Above zero, a panel is only a band of this width.
  float ringWidth = 0;
  /// Blurs a panel's edge over this width, for a glow.
  float softness = 0;
  /// Multiplies `color` at a panel's bottom edge, for a gradient.
  Color bottomShade = colors::kWhite;
  /// Or the colour of that edge itself.
  std::optional<Color> bottomColor;

  /// Each is drawn when its colour is not clear, and fades with `color`.
  Color outlineColor = colors::kClear;
  float outlineWidth = 4;
  Color shadowColor = colors::kClear;
  Vec2 shadowOffset{0, -8};
  float shadowSoftness = 24;

  void Draw(Painter& painter, Color tint) override;
  float Overhang() const override;
  bool IsOpaque() const override;

 private:
  Rect Shape() const;
  Color BottomColor() const;
  void DrawBody(Painter& painter, const Rect& shape, Color tint) const;
  void DrawPartly(Painter& painter, const Rect& shape, Color tint) const;
};
