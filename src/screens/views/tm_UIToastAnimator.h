// A short message that drifts away and fades.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

class Image;
class Label;
class UiRect;

class tm_UIToastAnimator : public Component {
 public:
  Ref<UiRect> m_target;
  Ref<Image> m_background;
  Ref<Label> m_text;
  float m_fadeDuration = 1;
  Vec2 m_velocity{0}, m_resetposition{0};

  void Play();
  /// Shows it at its start, at rest.
  void ResetAnimator();

 private:
  Tween motion_;
};
