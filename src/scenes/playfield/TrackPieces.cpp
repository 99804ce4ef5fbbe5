/*
 * Builds the object trees of a start block and an obstacle. Each builder puts its gameplay
 * component on the root first, then adds pictures and particle bursts as children and stores them
 * in that component's fields. Shared helpers size the pictures, make them swing and tint the
 * sparks.
 */
#include "scenes/playfield/TrackPieces.h"

#include "engine/motion/AnimationPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SoftDot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Trigger.h"
#include "gameplay/play/BallStart.h"
#include "gameplay/play/Obstacle.h"
#include "scenes/kit/Pieces.h"
#include "scenes/playfield/FieldLayout.h"
#include "scenes/playfield/FieldPieces.h"

namespace field {
namespace {

SceneObject& AddPicture(SceneObject& parent, const char* name, Sprite sprite, float width, Color color,
                        Order order) {
  // Pixels divided by the wanted width give the scale: a sprite 128 pixels wide with a width of 2
  // gets 64 pixels per unit. The height follows from the picture's own proportions.
  sprite.pixelsPerUnit = sprite.Size().x / width;
  auto& picture = AddDrawable<SpriteRenderer>(parent, name, order, sprite);
  picture.color = color;
  return picture.Object();
}

AnimationPlayer& AddSwing(SceneObject& object, const char* clip, float reach) {
  // The last key repeats the first value, so the loop closes without a jump. With a reach of 0.3
  // the object goes from -0.3 to 0.3 in 0.6 seconds and is back at 1.2.
  const Curve swing{{0, -reach}, {0.6f, reach, Ease::InOutSine}, {1.2f, -reach, Ease::InOutSine}};
  auto& clips = object.Add<AnimationPlayer>();
  clips.AddClip(clip, AnimationClip{.loops = true}.Drive("", AnimationClip::Channel::X, swing));
  return clips;
}

ParticleSystem& AddSparks(SceneObject& root, const char* name, Color color) {
  ParticleSystem& sparks = AddBurst(root, name, 16);
  sparks.startColor = color;
  sparks.speed = {3, 6};
  return sparks;
}

}  // namespace

void BuildStartBlock(SceneObject& root) {
  auto& block = root.Add<BallStart>();
  block.rayCastCollider = root.Add<Trigger>();
  block.reflectObject = AddPicture(root, "Glow", SoftDot(), 2, kit::kYellow, kSegmentShadow);
  block.arrowBox = AddPicture(root, "Arrow", kit::IconSprite("back"), 1, colors::kWhite, kSegment);
  block.squareBox = AddPicture(root, "Square", kit::IconSprite("grid"), 1, colors::kWhite, kSegment);
  block.hitEffect = AddSparks(root, "Burst", kit::kYellow);
  block.lightColEffect = AddSparks(root, "Light", colors::kWhite);

  SceneObject& indicator =
      AddPicture(root, "Indicator", kit::IconSprite("chevron_left"), 0.5f, kit::kYellow, kBurst);
  indicator.SetLocalPosition({0, 0.9f, 0});
  block.indicator = AddSwing(indicator, BallStart::kIndicatorClip, 0.3f);
  indicator.SetActive(false);

  SceneObject& hand = AddPicture(root, "Tutorial", kit::IconSprite("hand"), 0.9f, colors::kWhite, kWords);
  hand.SetLocalPosition({0, -1, 0});
  AddSwing(hand, "Swipe", 0.8f).restingClip = "Swipe";
  block.tutorialAnimation = hand;
}

void BuildObstacle(SceneObject& root) {
  auto& obstacle = root.Add<Obstacle>();
  obstacle.mesh = AddPicture(root, "Mesh", kit::IconSprite("warning"), 0.8f, kit::kRed, kSegment);
  obstacle.parDestroy = AddSparks(root, "Burst", kit::kRed);
  // The burst plays when its object is switched on, so the object stays off until then and a new
  // obstacle shows no sparks.
  obstacle.parDestroy->playOnEnable = true;
  obstacle.parDestroy->Object().SetActive(false);
}

}  // namespace field
