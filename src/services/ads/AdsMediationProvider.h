// The adapter of the ad mediation service. It keeps one interstitial loading in the background.
#pragma once

#include "services/ads/AdsProvider.h"

struct AdError;

// The events that report progress are inherited from AdsProvider, and so is the interface the ad
// layer uses. The Request methods and OnCallbackInterstitialAdRewardedEvent are not part of that
// interface, so a caller needs the concrete type to reach them.
class AdsMediationProvider final : public AdsProvider {
 public:
  static constexpr const char* NAME = "Mediation";
  static constexpr int MAX_INTERSTITIAL_ATTEMPTS = 3;

  std::string Name() const override { return NAME; }
  // The key comes by value, so a routine that suspends keeps its own copy. The tracker is a bare
  // pointer that may be null; when given, it has to outlive the routine.
  Routine Initialize(std::string key, UserPropertiesTracker* tracker) override;
  void OnApplicationPaused(bool isPaused) override;
  // Empty, but it has to stay: the base declares it pure, and without it the class could not be
  // instantiated.
  void OnEnabled() override {}
  void ShowInterstitial() override;
  void ShowRewardVideo() override;
  void ShowbannerAds(const AdsBannerSize& size, AdsBannerPosition position) override;
  void ShowBannerAdsPlacement(const AdsBannerSize& size, AdsBannerPosition position,
                              const std::string& placementName) override;
  void HideBannerAds() override;
  void DestroyBannerAds() override;
  // This and the next two queries share one flag, so they change together and say nothing about
  // whether an ad has loaded.
  bool IsInterstitialReady() const override { return initialized; }
  bool IsRewardVideoReady() const override { return initialized; }
  bool IsBannerReady() const override { return initialized; }
  bool IsRewardVideoAvailable() const override;
  bool IsAbleToShowInterstitial() const override;
  // Answers from the flag for an interstitial that is wanted on screen, so true can also mean that
  // one is still loading.
  bool IsAdsInterstitialShowing() const override { return showingInterstitial; }

  void RequestInterstial(bool thenShow);
  void RequestRewardVideo(bool thenShow);
  void RequestBanner(bool thenShow);
  void OnCallbackInterstitialAdRewardedEvent();

 private:
  void StartNetwork(UserPropertiesTracker* tracker);
  void StartInterstitials();
  void StartRewardVideos();
  void StartBanners();
  /// Logs a report of the network and passes it on.
  template <class... Args>
  void Forward(Event<Args...>& report, Event<Args...>& event, const char* name);

  void ShowLoadedInterstitial();
  void LoadInterstitial();
  void OnInterstitialLoaded();
  void OnInterstitialLoadFailed(const AdError& error);

  std::string APP_KEY;
  // Starts false, so all three readiness queries say no until the set-up changes it.
  bool initialized = false;
  int nInterstitialAttempts = 0;
  /// The interstitial is to be shown as soon as it has loaded.
  bool showingInterstitial = false;
  bool requestingInterstitial = false;
  bool showinRewardVideo = false, requestingRewardVideo = false;
  bool showingBanner = false, requestingBanner = false;
  int positionBannerAds = 0;
  bool isInitInterstitialAds = false, isInitRewardVideoAds = false, isIniBannerAds = false;
};
