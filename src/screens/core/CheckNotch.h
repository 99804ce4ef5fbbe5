// Two ways of moving a panel out of the way of a screen notch, once, when it starts.
#pragma once

#include "engine/scene/Component.h"

class UiRect;

/// Fits the panel to the safe area, by how it is anchored.
class CheckNotch : public Component {
 public:
  static bool IsNotch();

  Ref<UiRect> rtransform;
  float heightOffset = 0, yOffset = 0;

  void OnCreate() override;
  void OnStart() override;
};

/// Moves and resizes the panel by fixed amounts.
class CheckNotch2 : public Component {
 public:
  static bool IsNotch();

  Ref<UiRect> rtransfrom;
  float offset = -50, topoffset = 0, offsetHeight = 0;

  void OnStart() override;
};
