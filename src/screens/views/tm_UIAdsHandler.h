// The main menu's button that trades a rewarded video for coins.
#pragma once

#include "engine/scene/Component.h"

class tm_UIAdsHandler : public Component {
 public:
  static constexpr int kCoins = 1000;

  void OnAdsButton();
  static void OnAdsSuccess();
};
