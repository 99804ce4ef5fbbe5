#include "scenes/playfield/FieldFraming.h"

#include "engine/render/Camera.h"
#include "gameplay/play/Character.h"
#include "scenes/playfield/FieldLayout.h"
#include "scenes/playfield/FigureGrowth.h"

namespace field {
namespace {

// The whole head at the edge of its band, and a note's last one and a half seconds.
constexpr float kLeastHalfWidth = 3.3f, kLeastHalfHeight = 5.87f;
constexpr float kCatchShare = 1.0f / 3;
/// Up to this pull-back the risen animal is drawn as it is.
constexpr float kLifeSizePullBack = 3.5f;
/// The share of the screen that the risen animal may fill.
constexpr float kAnimalShare = 0.5f;
/// It stands this share of the screen left of the middle, clear of the verdict.
constexpr float kAsideShare = 0.17f;

/// The camera's height at which `y` is seen that share of the way up the screen.
float HeightToShow(float y, float share, float halfHeight) { return y + (1 - 2 * share) * halfHeight; }

}  // namespace

float RiseOf(const Character& character) {
  return Clamp01(character.charObj->LocalPosition().y / -character.body->LocalPosition().y);
}

float RisenHalfHeight(float animalHeight, float inPlayHalfHeight) {
  return std::max(animalHeight / (2 * kAnimalShare), inPlayHalfHeight);
}

float RisenLookScale(float risenHalfHeight, float inPlayHalfHeight) {
  return std::max(1.0f, risenHalfHeight / (kLifeSizePullBack * inPlayHalfHeight));
}

FieldFraming::FieldFraming(Camera& camera, Character& character) : camera_(camera), character_(character) {}

void FieldFraming::OnLateFrame() {
  const float inPlay = std::max(kLeastHalfHeight, kLeastHalfWidth / camera_->Aspect());
  const float animalHeight = kBodyToFeet + kPiece - character_->body->LocalPosition().y;
  const float risen = RisenHalfHeight(animalHeight, inPlay);

  const float rise = RiseOf(*character_);
  camera_->orthographicSize = Lerp(inPlay, risen, rise);
  const Vec3 playPlace{0, HeightToShow(0, kCatchShare, inPlay), 0};
  const float aside = kAsideShare * 2 * risen * camera_->Aspect();
  const Vec3 risenPlace{character_->Object().Position().x + aside,
                        HeightToShow(-kBodyToFeet, kGroundShare, risen), 0};
  Object().SetLocalPosition(Lerp(playPlace, risenPlace, rise));
  // In play the head's nod owns its scale.
  FigureGrowth& growth = *character_->charObj->Get<FigureGrowth>();
  if (rise > 0 || growth.Scale() != 1) growth.ShowLarger(Lerp(1.0f, RisenLookScale(risen, inPlay), rise));
}

}  // namespace field

REGISTER_COMPONENT(field::FieldFraming);
