// A platform's way to the cross-promotion plug-in.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"

namespace Quendral::CrossPromotion {

// Gives the helper one interface to a platform's plug-in: calls go in through the virtual methods,
// and outcomes come back through the public events, which an implementation raises. The helper
// connects to the events it needs before it starts the Initialize routine.
class InHouseCrossPromotionProvider {
 public:
  // Virtual because the helper owns its providers through pointers to this base.
  virtual ~InHouseCrossPromotionProvider() = default;

  Event<> OnInitIntertitialAds, OnInterstitialRequest, OnInterstitialRequestFailed,
      OnInterstitialRequestSuccess;
  Event<> OnInterstitialShowSuccess, OnInterstitialClosed, OnInterstitialEnd, OnInterstitialClicked;
  Event<> OnInitRewardAds, OnRewardVideoRequest, OnRewardVideoShowSuccess, OnRewardVideoClosed;
  Event<> OnRewardedVideoAdsRequestSuccess, OnRewardedVideoAdEnded, OnRewardedVideoAdRequestFailed;
  Event<> OnRewardedVideoAdClicked;

  virtual std::string Name() const = 0;
  /// `param` holds the secret key: it must never be logged.
  virtual void ActiveHost(const std::string& param) = 0;
  virtual Routine Initialize() = 0;
  // Does nothing unless overridden; the helper passes its own pause changes on to each provider
  // here.
  virtual void OnApplicationPaused(bool /*isPaused*/) {}
  virtual void OnEnabled() {}
  virtual void ShowInterstitial() = 0;
  virtual void ShowRewardVideo() = 0;
  virtual void ShowBanner() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual bool IsRewardVideoReady() const = 0;
};

}  // namespace Quendral::CrossPromotion
