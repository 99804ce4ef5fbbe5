// Calls the cross-promotion plug-in of an Android phone.
#pragma once

#include "services/crosspromo/InHouseCrossPromotionProvider.h"

namespace Quendral::CrossPromotion {

class InHouseCrossPromotionAndroid final : public InHouseCrossPromotionProvider {
 public:
  static constexpr const char* NAME = "CrossPromotion";
  static constexpr const char* PackageClassName = "com.quendral.inhouseads2.InHouseAdsPlugin";

  std::string Name() const override { return NAME; }
  void ActiveHost(const std::string& param) override;
  Routine Initialize() override;
  void ShowInterstitial() override;
  void ShowRewardVideo() override;
  void ShowBanner() override;
  bool IsInterstitialReady() const override { return initialized_; }
  bool IsRewardVideoReady() const override { return initialized_; }

  /// Turns one of the plug-in's event texts into this provider's event.
  void LogEvent(const std::string& eventData) const;
  static void SetCurrentBundleId();
  static void SetCurrentAppName();
  static void SetCurrentVersion();
  static void ActiveLog(bool /*isShow*/) { SetCurrentBundleId(); }

 private:
  bool initialized_ = false;
};

}  // namespace Quendral::CrossPromotion
