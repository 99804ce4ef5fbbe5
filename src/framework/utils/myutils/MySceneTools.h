// Helpers for cameras, sprites, images and the pointer. Those without a camera argument use the main one.
#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Camera;
class Image;
class SceneObject;
class Sprite;
class Trigger;
class UiRect;

struct MySceneTools {
  struct RayHit {
    Ref<Trigger> trigger;
    Vec3 point;
  };

  /// From the pivot to the sprite's centre, in pixels, with a z of 1. Zero for an empty sprite.
  static Vec3 getAnchor(const Sprite& sprite);
  /// Scales the object's sprite to one part in so many of the view's width and height; 0 leaves an axis at 1.
  static void ResizeSpriteToScreen(SceneObject& object, const Camera& camera, float fitToScreenWidth,
                                   float fitToScreenHeight);
  /// Screen pixels from the middle of the canvas.
  static Vec2 WorldToScreen(Vec3 position, const UiRect& canvas);
  /// In 3D: whether the position is near the main one. In 2D: whether it is in the view widened by
  /// `extraZone`.
  static bool CheckInScreen(Vec3 position, Vec3 mainPosition, float extraZone, bool is3D);
  /// A trigger under the pointer, whatever its depth.
  static std::optional<RayHit> GetRayCastHit2D();
  /// The nearest trigger along the pointer's ray.
  static std::optional<RayHit> GetRayCastHit();

  /// Destroys the active children.
  static void cleanChild(SceneObject& parent);
  // These fade the image and the active images below it.
  static void MakeImageColorDark(Image& image);
  static void MakeImageColorNormal(Image& image);
  static Color SetAlphaThisColor(Color color, float alpha) { return color.WithAlpha(alpha); }
  static Color ColorSetAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }

  static bool CheckInternet();
};
