/*
 * Draws a text block at an object's place in the world. Box works in the style's lengths, and both
 * the bounds and the drawing divide by pixelsPerUnit, so they agree.
 */
#include "engine/text/WorldText.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

WorldText::WorldText(std::string_view text, const TextStyle& style, int order)
    : pixelsPerUnit(Sprite::kDefaultPixelsPerUnit), block_(text, style) {
  sortingOrder = order;
}

Rect WorldText::Box() const {
  const float width = block_.PreferredWidth();
  const Vec2 size(width, block_.PreferredHeight(width));
  // Left and Top give the pivot (0, 1): a box of 200 by 50 spans (0, -50) to (200, 0).
  const Vec2 pivot(ShareBefore(Style().horizontal), 1 - ShareBefore(Style().vertical));
  return Rect::FromSize(-size * pivot, size);
}

Bounds WorldText::LocalBounds() const {
  const Rect box = Box();
  return {Vec3(box.min / pixelsPerUnit, 0), Vec3(box.max / pixelsPerUnit, 0)};
}

void WorldText::Draw(Painter& painter, Pass) {
  block_.Draw(painter, glm::scale(Object().WorldMatrix(), Vec3(1 / pixelsPerUnit)), Box(), color);
}

REGISTER_COMPONENT(WorldText);
