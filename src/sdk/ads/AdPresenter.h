// What the local ad services need of the scene: somebody who puts their placeholders on the screen.
#pragma once

#include <functional>

#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"
#include "sdk/ads/AdMediation.h"

class AdPresenter : public Component {
 public:
  struct FullScreenAd {
    bool rewarded = false;
    /// `ranOut` says whether the countdown was over when the player closed the ad.
    std::function<void(bool ranOut)> onClosed;
  };

  /// Null when the scene has none: the local services then have no ads.
  static AdPresenter* Current() { return PerRun<Ref<AdPresenter>>().Get(); }
  void OnCreate() override { PerRun<Ref<AdPresenter>>() = this; }

  /// False while another full-screen ad is up.
  virtual bool Present(FullScreenAd ad) = 0;
  virtual void ShowBanner(AdEdge edge, std::function<void()> onClicked) = 0;
  virtual void HideBanner() = 0;
};
