// Blocks the screen while something is being waited for.
#pragma once

#include "framework/GUI.h"

class UiRect;

class UILoadingOverlay : public GUIBase {
 public:
  Ref<UiRect> rect;

  /// Parameter 0 may be a float, the seconds after which it hides, or true, which leaves the top uncovered.
  bool Show(const GUIParams& parameters) override;
  void Hide(const GUIParams& parameters) override;

 private:
  Routine HideAfter(float seconds);

  RoutineHandle _cHide;
};

using UILoadingOverlayHandler = HandlerOf<UILoadingOverlay>;
