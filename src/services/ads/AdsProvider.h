// An adapter between the ad layer and one ad network.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "services/ads/AdTypes.h"

class UserPropertiesTracker;

class AdsProvider : public Tracked {
 public:
  virtual ~AdsProvider() = default;

  /// Raised at the end of the set-up, whether it succeeded or not.
  Event<> OnInitialized;
  Event<> OnInterstitialRequest, OnInterstitialRequestFailed, OnInterstitialRequestSuccess;
  Event<> OnInterstitialShowSuccess;
  Event<int> OnInterstitialShowFailed;
  Event<> OnInterstitialClosed, OnInterstitialRewareded, OnInterstitialClicked;
  Event<> OnRewardVideoOpened, OnRewardVideoClosed;
  Event<bool> OnRewardedVideoAvailabilityChanged;
  Event<> OnRewardedVideoAdStarted, OnRewardedVideoAdEnded, OnRewardedVideoAdRewarded;
  Event<int> OnRewardedVideoAdShowFailed;
  Event<> OnRewardedVideoAdShowNotReady;
  Event<const std::string&> OnRewardedVideoAdClicked;
  Event<> OnBannerOpen, OnBannerWatched, OnBannerAdLoaded, OnBannerAdClicked, OnBannerAdLoadFailed;
  Event<> OnBannerAdLeftApplication, OnBannerAdScreenDismissed, OnBannerAdScreenPresented;

  virtual std::string Name() const = 0;
  /// A tracker, when given, is told the advertiser id.
  virtual Routine Initialize(std::string key, UserPropertiesTracker* tracker) = 0;
  virtual void OnApplicationPaused(bool isPaused) = 0;
  virtual void OnEnabled() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowRewardVideo() = 0;
  virtual void ShowbannerAds(const AdsBannerSize& size, AdsBannerPosition position) = 0;
  virtual void ShowBannerAdsPlacement(const AdsBannerSize& size, AdsBannerPosition position,
                                      const std::string& placementName) = 0;
  virtual void HideBannerAds() = 0;
  virtual void DestroyBannerAds() = 0;
  // Whether the adapter serves that kind of ad at all.
  virtual bool IsInterstitialReady() const = 0;
  virtual bool IsRewardVideoReady() const = 0;
  virtual bool IsBannerReady() const = 0;
  virtual bool IsRewardVideoAvailable() const = 0;
  virtual bool IsAbleToShowInterstitial() const = 0;
  virtual bool IsAdsInterstitialShowing() const = 0;
};
