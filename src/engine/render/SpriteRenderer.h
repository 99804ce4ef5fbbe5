// Shows a sprite in its object's xy plane. Without a material it is blended plainly and ignores the fog.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

class SpriteRenderer : public Drawable {
 public:
  explicit SpriteRenderer(Sprite sprite = {}, int order = 0) : sprite(std::move(sprite)) {
    sortingOrder = order;
    if (this->sprite) size = this->sprite.SizeInUnits();
  }

  Bounds LocalBounds() const override;
  std::optional<Bounds> PaintedBounds() const override { return LocalBounds(); }
  void Draw(Painter& painter, Pass pass) override;

  Sprite sprite;
  DrawMode drawMode = DrawMode::Plain;
  /// In units, when sliced or tiled; a plain sprite has its own size.
  Vec2 size{1};

 private:
  Rect Area() const;
};
