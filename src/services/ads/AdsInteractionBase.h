// The developers' panel for trying the ad layer by hand.
#pragma once

#include "engine/scene/Component.h"
#include "services/ads/AdTypes.h"

// Holds no data of its own: enabling and disabling only enter it in the ad layer's lists and take
// it out.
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
  void OnClickSoundOn() {}
  void OnClickSoundOff() {}
  void OnClickBack();

 private:
  void ShowBanner(AdsBannerPosition position);
  void OnCompleteVideoAds();
  void onCompleteFailed();
  // This and OnCompleteFail do nothing, but OnEnable and OnClickIntertitialAds both pass them on,
  // so an interstitial's outcome leaves no log line here.
  void OnCompleteIntertitialAds() {}
  void OnCompleteFail() {}
  static void OnCompleteBannerAds();
  static void OnBannerFail();
  void OnWatchVideoFinish(bool /*watched*/) {}
};
