// The developers' panel for trying the ad layer by hand.
#pragma once

#include "engine/scene/Component.h"
#include "services/ads/AdTypes.h"

class AdsInteractionBase : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void OnClickVideoAds();
  void OnClickIntertitialAds();
  void OnClickBannerAdsBottom() { ShowBanner(AdsBannerPosition::BOTTOM); }
  void OnClickBannerAdsTop() { ShowBanner(AdsBannerPosition::TOP); }
  void OnClickBannerAdsPlacement();
  void OnClickBannerAdsHide();
  void OnClickBannerAdsDestroy();
  void OnClickBack();

 private:
  void ShowBanner(AdsBannerPosition position);
  void OnCompleteVideoAds();
  void onCompleteFailed();
  static void OnCompleteBannerAds();
  static void OnBannerFail();
};
