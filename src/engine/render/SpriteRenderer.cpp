/*
 * Places the sprite's rectangle around the object's origin; bounds and drawing share it, so they
 * agree.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

Rect SpriteRenderer::Area() const {
  const Vec2 drawn = drawMode == DrawMode::Plain ? sprite.SizeInUnits() : size;
  // Puts the pivot at the origin: width 2 with pivot 0.5 spans -1 to 1.
  return Rect::FromSize(-drawn * sprite.pivot, drawn);
}

Bounds SpriteRenderer::LocalBounds() const {
  const Rect area = Area();
  return {Vec3(area.min, 0), Vec3(area.max, 0)};
}

void SpriteRenderer::Draw(Painter& painter, Pass) {
  painter.DrawSprite(sprite, Area(), Object().WorldMatrix(), color, drawMode, 1 / sprite.pixelsPerUnit);
}

REGISTER_COMPONENT(SpriteRenderer);
