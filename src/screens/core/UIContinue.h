// The revive screen that shows how near the run came to a perfect one. Parameter 1 is its percentage.
#pragma once

#include "screens/core/ReviveScreen.h"

class UIContinue : public ReviveScreen {
 public:
  Ref<Label> percentPerfect;
  Ref<Slider> valuePerfect;
  /// Lowest first.
  std::vector<Ref<SceneObject>> starActive;

 private:
  void ShowProgress(const GUIParams& parameters) override;
};

using UIContinueHandler = HandlerOf<UIContinue>;
