// The revive screen that shows how near the run came to a perfect one. Parameter 1 is its percentage.
#pragma once

#include "screens/core/ReviveScreen.h"

class UIContinue : public ReviveScreen {
 public:
  /// Not written.
  Ref<Label> countDownTextDefault, gameMode;
  Ref<Label> percentPerfect;
  /// As the opener gave it.
  int percentPerfectCount = 0;
  Ref<Slider> valuePerfect;
  /// Lowest first.
  std::vector<Ref<SceneObject>> starActive;

 private:
  void ShowProgress(const GUIParams& parameters) override;
};

using UIContinueHandler = HandlerOf<UIContinue>;
