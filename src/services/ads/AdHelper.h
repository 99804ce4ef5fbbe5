// The ad layer: the one place where the game asks for a rewarded video, an interstitial or a banner.
// Any callback may be absent. One that touches its owner is made with Bind, as an ad may outlast its screen.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "services/ads/AdCallbacks.h"
#include "services/ads/AdEvents.h"
#include "services/ads/AdTypes.h"

class AdsProvider;
class UserPropertiesTracker;

namespace Quendral::Utils {

class AdHelper : public Component {
 public:
  AdHelper();
  ~AdHelper() override;

  /// Null, with an error line, when the scene has none.
  static AdHelper* Instance();

  /// While it is off, every video and interstitial succeeds at once without an ad.
  bool adsEnabled = true;
  /// The adapters to use, by name, in order of preference.
  std::vector<std::string> adsProviders;

  // The pacing of interstitials, in seconds.
  int delayBeforeFirstInterstitial = 20, delayBetweenInterstitial = 20;
  int delayBetweenRewardedVieoAndInterstitial = 15;
  /// This many triggers in a row that come too early show an interstitial all the same.
  int maxSessionBetweenInterstitial = 3;
  bool skipNextInterstitial = false;

  /// A video that is closed after this long counts as watched.
  float videoAdsMinTime = 15;
  /// One that is closed sooner than this, short of its end, is reported as cancelled.
  float videoAdsTimeLimit = 30;

  /// Only observers are in the watched list: the requester's reward is kept apart, out of their reach.
  AdCallbacks onRewardVideoWatched;
  AdCallbacks onRewardVideoFailed, onRewardVideoClosed, onRewardVideosShowed;
  AdCallbacks onIntertitialWatched, onIntertitialFailed, onBannerWatched, onBannerFailed;
  /// Raised first thing in every interstitial and every video request.
  Event<> onCallShowIs, onCallShowRv;

  void OnCreate() override;
  void OnPause(bool paused) override;

  /// Only the first call does anything.
  void Initialize(const std::string& appKey, UserPropertiesTracker* tracker);
  void InitAdsConfig();
  bool isAdsEnabled() const { return adsEnabled; }
  void SetAdsEnabled(bool enabled) { adsEnabled = enabled; }
  AdsProvider* GetAdsProvider(const std::string& name) const;
  bool IsAdsProviderInitialized(const std::string& name) const;
  static std::string ConvertTypeReward(RewardType type) { return AdEvents::ConvertTypeReward(type); }
  static std::string ConvertTypeClick(ClickShowAdsType type) { return AdEvents::ConvertTypeClick(type); }

  // Rewarded videos. Watched comes before closed; a video that is closed early calls failed and then closed.

  /// A request that times out, or that is made while another is open, hears nothing.
  void ShowRewardVideo(RewardType type, Action onWatched, Action onFailed = {}, Action onClosed = {});
  /// This one fails when it times out.
  void ShowRewardVideo_2(RewardType type, Action onWatched, Action onFailed, Action onClosed,
                         Action onShowed);
  /// Waits a moment for a video; with none it shows the text in a dialog and calls closed.
  void CallRetryShowRewardVideo(RewardType type, Action onWatched, Action onFailed, Action onClosed,
                                Action onShowed, std::string noAdsText);
  /// Asks up to six times within half a second; `available` is the last answer.
  Routine AwaitRewardVideo(bool& available);
  bool IsRewardVideoAvailable() const;
  bool RewardVideoAvailable() const { return IsRewardVideoAvailable(); }
  int RewardVideoProviderCount() const { return int(rewardVideoProviders_.size()); }
  bool LoadingRewardVideo() const { return openingRewardVideo_; }
  /// From a request's acceptance until it has failed or timed out, or its video has left the screen.
  bool IsRewardVideoOpen() const { return openingRewardVideo_ || isVideoOnScreen_; }
  /// Shows an interstitial in place of the video that was asked for.
  void CheckShowIntertitial();
  static void Before_Play_Ads() {}
  static void After_Play_Ads() {}

  // Interstitials. A trigger that the pacing skips counts as a success.

  void ShowInterstitial(Action successCallback, Action failCallback, ClickShowAdsType clickShowAdsType);
  void ShowInterstitial_NoRetry(Action successCallback, Action failCallback,
                                ClickShowAdsType clickShowAdsType);
  /// Without pacing, events or callbacks.
  void TestInterstitial();
  bool IsAbleToShowInterstitial() const;
  bool IsAdsInterstitialShowing() const;
  static bool IsInterstitialCached();
  static bool CanShowInterstitial();
  static bool IsInGamePlayScene() { return false; }
  void SkipNextInterstitialTrigger() { skipNextInterstitial = true; }
  Routine TimeOutIntertitialAds(float timeDelay);

  // Banners.

  void ShowBannerAds(AdsBannerPosition position, Action onWatched, Action onFailed);
  void ShowBannerAdsPlacement(AdsBannerPosition position, const std::string& placement, Action onWatched,
                              Action onFailed);
  void HideBannerAds();
  void DestroyBannerAds();
  bool IsBannerReady() const;

 private:
  struct VideoRequest {
    RewardType type;
    Action onWatched, onFailed, onClosed, onShowed;
    bool failsOnTimeOut = false;
  };

  static void Trace(std::string_view what);
  void OnAdsProviderInitialized();

  void ListenToVideos(AdsProvider& provider);
  void RequestVideo(VideoRequest request);
  void ShowVideoRewardAdsProgress();
  Routine TimeOutRewardAds(int number, bool fails);
  Routine RetryShowRewardVideo(VideoRequest request, std::string noAdsText);
  Routine WaitForLoadingVideo();
  std::string VideoProviderName() const;
  void PayReward();
  void FailVideoRequest();
  void OnRewardVideoOpened();
  void OnRewardedVideoAdEnded();
  void OnRewardVideoWatched();
  void OnRewardVideoClosed();
  void OnRewardedVideoAdShowFailed(int errorCode);

  void ListenToInterstitials(AdsProvider& provider);
  bool AdmitInterstitial(const Action& successCallback, ClickShowAdsType trigger);
  bool PassesPacing();
  bool HasInterstitialProvider() const;
  void HandOverInterstitial();
  Routine AskAgainForInterstitial();
  void ReportInterstitialNotReady();
  void OnInterstitialFailed();
  void OnInterstitialShowSuccess();
  void OnInterstitialShowFailed(int errorCode);
  void OnInterstitialClosed();

  void ListenToBanners(AdsProvider& provider);
  AdsProvider* AcceptBanner(const std::string& placement, Action onWatched, Action onFailed);
  AdsProvider* TakeShownBanner();
  void OnBannerAdLoadFailed();

  static inline Ref<AdHelper> instance_;

  std::map<std::string, std::unique_ptr<AdsProvider>> adsProvidersMap_;
  std::vector<AdsProvider*> interstitialProviders_, rewardVideoProviders_, bannerProviders_;
  std::size_t nInitializedAdsProviders_ = 0;
  std::size_t iInterstitalProvider_ = 0, iRewardVideoProvider_ = 0, iBannerProvider_ = 0;
  bool initialized_ = false;

  // In real time.
  double startUpTime_ = 0, interstitialShownTime_ = 0, rewardVideoShownTime_ = 0, videoAdsStartTime_ = 0;
  ClickShowAdsType clickShowAdsType_ = ClickShowAdsType::RewardVideoAds;

  RewardType typeReward_ = RewardType::Ruby;
  AdCallbacks reward_;
  bool openingRewardVideo_ = false, isVideoOnScreen_ = false;
  bool isFinishWatchingVideo_ = false, isVideoAdsFinished_ = false;
  int indexTimeout_ = 0;
  RoutineHandle timeOutRewardAdsCoroutine_, loadingWait_;

  int interstitialSessionCount_ = 0, indexIntertitialAdsRetry_ = 0;
  RoutineHandle timeOutIntertitialCoroutine_;

  bool isShowBanner_ = false;
  std::string bannerPlacement_;
};

}  // namespace Quendral::Utils

using Quendral::Utils::AdHelper;
