// An ad, or the notice that something failed, may open long after it was asked for. A run never goes on
// behind it.
#pragma once

#include "engine/scene/Component.h"

class AutoPause : public Component {
 public:
  void OnCreate() override;
  void OnFrame() override;

 private:
  bool isVideoUp_ = false, isInterstitialUp_ = false;
};
