// Shows a song's name in a box, as an endless marquee of two copies when it is wider than the box.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Label;

class MovingTextHelper : public Component {
 public:
  Ref<Label> text1, text2;
  float offSetBetween2Text = 50;

  void SetSongNameAndInit(const std::string& name);
  void CheckNeedScroll();
  void UpdateMovingText();
  void UpdateRollText();

  void OnFrame() override;

 private:
  void PlaceCopies() const;

  std::string songName;
  float textWidth = 0;
  Vec2 v2Text1{0}, v2Text2{0};
  bool bNeedScroll = false, bInitDone = false;
};
