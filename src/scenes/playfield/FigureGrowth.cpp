#include "scenes/playfield/FigureGrowth.h"

#include "gameplay/play/CharacterSkinController.h"
#include "scenes/playfield/FieldLayout.h"

namespace field {

FigureGrowth::FigureGrowth(CharacterSkinController& parts) : parts_(parts) {}

void FigureGrowth::ShowLarger(float scale) {
  scale_ = scale;
  const CharacterSkinController& parts = *parts_;
  parts.head->Object().SetLocalScale(scale);
  parts.head->Object().SetLocalPosition({0, kHeadY * scale, 0});
  parts.body->Object().SetLocalScale(scale);
  parts.body->Object().SetLocalPosition({0, kBodyToFeet * (scale - 1), 0});

  // The neck's foot, in the body, stays where the neck's growth has put it; only its top moves. At life
  // size the top is that of the piece that the neck grows from.
  const SpriteRenderer& piece = *parts.neckForEffect;
  const float lifeSizeTop = piece.Object().LocalPosition().y + piece.LocalBounds().max.y;
  SpriteRenderer& neck = *parts.neck;
  SceneObject& object = neck.Object();
  object.SetLocalScale({scale, 1, 1});
  const Vec3 place = object.LocalPosition();
  const float foot = place.y + neck.LocalBounds().min.y;
  const float top = std::max(foot, lifeSizeTop * scale);
  neck.size.y = top - foot;
  object.SetLocalPosition({place.x, foot + neck.size.y * neck.sprite.pivot.y, place.z});
}

}  // namespace field

REGISTER_COMPONENT(field::FigureGrowth);
