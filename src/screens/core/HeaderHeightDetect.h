// Sits on a header's place in a scrolling list, and pins the header to the viewport once that place has
// scrolled to the top.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class UiRect;

class HeaderHeightDetect : public Component {
 public:
  Ref<UiRect> viewport;
  Ref<SceneObject> catalogHeader, catalogHeaderParent;
  Vec2 oldAnchoredPos{0};
  Ref<SceneObject> btnGoToTop;
  float minBound = 0, offsetY_Discovery = 0;

  void OnFrame() override;
};
