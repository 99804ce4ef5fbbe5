// Says that no rewarded video can be had right now.
#pragma once

#include "framework/GUI.h"

class UINoAds : public GUIBase {
 public:
  void OnClickCloseBtn() { Hide({}); }
  void OnBackKeyAndroid() override { Hide({}); }
};

using UINoAdsHandler = HandlerOf<UINoAds>;
