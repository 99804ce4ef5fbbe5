// The measures and the drawing order that the parts of the play field share. The catch height is 0.
#pragma once

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"

namespace field {

/// The play camera sees only this layer, and no other camera should.
inline constexpr int kLayer = 8;

/// The side of a segment and of a neck piece.
inline constexpr float kPiece = 0.5f;
/// A segment is caught up to this far to the side, and until it has fallen this far past the catch height.
inline constexpr float kReach = 0.65f, kLateCatchDepth = 0.75f;
/// Keeps rounding from putting off by a frame the catch of a note that is due exactly on one.
inline constexpr float kRoundingRoom = 0.002f;
/// A segment that has fallen this far is missed.
inline constexpr float kMissDepth = 1;
/// From the middle of the body's picture.
inline constexpr float kBodyToCollar = 0.7f, kBodyToFeet = 0.95f;
/// The middle of the head's picture, from the crown. A segment that is due rests on the crown.
inline constexpr float kHeadY = -0.58f;

/// Bursts lie behind the segments, so that they never hide the next one.
enum Order {
  kGuides,
  kGround,
  kNeck,
  kSwallow,
  kBody,
  kHead,
  kBurst,
  kSegmentShadow,
  kSegmentRim,
  kSegment,
  kWords
};

/// A drawable on the object itself, on the field's layer.
template <class T, class... Args>
T& PlaceDrawable(SceneObject& object, Order order, Args&&... args) {
  T& drawable = object.Add<T>(std::forward<Args>(args)...);
  drawable.layer = kLayer;
  drawable.sortingOrder = order;
  return drawable;
}

/// The same on a new child.
template <class T, class... Args>
T& AddDrawable(SceneObject& parent, std::string name, Order order, Args&&... args) {
  return PlaceDrawable<T>(parent.AddChild(std::move(name)), order, std::forward<Args>(args)...);
}

}  // namespace field
