// Fades an object together with what is below it, be it a widget, a sprite or a mesh.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

class Drawable;
class Graphic;
class SpriteRenderer;

class TweenAlpha2 : public Component {
 public:
  float from = 1, to = 1;
  float duration = 1;
  /// Inactive objects below a widget fade too.
  bool FindInActive = true;

  /// Fades only the object itself, from its present alpha. With no duration the end is set at once.
  static Tween Begin(SceneObject& object, float duration, float alpha);

  /// 1 for an object that draws nothing.
  float value() const;
  void SetValue(float alpha) const;
  float alpha() const { return value(); }

  // Both go on from where the fade stands.
  void PlayForward() { PlayTo(1); }
  void PlayReverse() { PlayTo(0); }
  void OnUpdate(float factor);
  void SetStartToCurrentValue() { from = value(); }
  void SetEndToCurrentValue() { to = value(); }

  /// Every sprite on and below the object.
  static void setAlphaAnimChilren(SceneObject& object, float alpha);
  /// Also the widgets and sprites below it, except those named "LeFade".
  void SetAlpha(Graphic& graphic, float alpha) const;
  static void SetAlpha(SpriteRenderer& sprite, float alpha);
  /// Through its material.
  static void SetAlpha(Drawable& renderer, float alpha);

 private:
  void PlayTo(float factor);

  float factor_ = 0;
};
