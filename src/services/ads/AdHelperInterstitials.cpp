// The ad layer's interstitials and their pacing.
#include "engine/core/Time.h"
#include "sdk/Sdk.h"
#include "sdk/ads/AdMediation.h"
#include "services/ads/AdEvents.h"
#include "services/ads/AdHelper.h"
#include "services/ads/AdsProvider.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/AnalyticsEventConst.h"

namespace {

using Names = AnalyticsEventConst;

// Asks come 3, 6, 9 and 12 seconds after the trigger, and the request is given up with the fourth.
constexpr double kAskAgainSeconds = 3;
constexpr int kMostAsks = 4;

}  // namespace

// Adds its callbacks to those already in the lists, where ShowInterstitial_NoRetry replaces them.
// With no adapter it does not fail at once: the routine finds the list still empty after its first
// wait and fails then.
void AdHelper::ShowInterstitial(Action successCallback, Action failCallback,
                                ClickShowAdsType clickShowAdsType) {
  onCallShowIs.Raise();
  Trace("Trigger interstitial");
  if (!AdmitInterstitial(successCallback, clickShowAdsType)) return;
  onIntertitialFailed.Add(std::move(failCallback));
  onIntertitialWatched.Add(std::move(successCallback));
  indexIntertitialAdsRetry_ = 0;
  // Started before the hand-over, so that an ad reported as shown within that call finds a routine
  // to stop.
  timeOutIntertitialCoroutine_ = StartRoutine(AskAgainForInterstitial());
  if (HasInterstitialProvider()) HandOverInterstitial();
}

// Replacing the lists also drops any observers that were added to them. No routine asks again
// here, so a missing adapter has to be answered at once.
void AdHelper::ShowInterstitial_NoRetry(Action successCallback, Action failCallback,
                                        ClickShowAdsType clickShowAdsType) {
  Trace("Trigger interstitial");
  onCallShowIs.Raise();
  if (!AdmitInterstitial(successCallback, clickShowAdsType)) return;
  onIntertitialFailed.Replace(std::move(failCallback));
  onIntertitialWatched.Replace(std::move(successCallback));
  HasInterstitialProvider() ? HandOverInterstitial() : onIntertitialFailed.InvokeAndClear();
}

void AdHelper::TestInterstitial() {
  if (HasInterstitialProvider()) interstitialProviders_.front()->ShowInterstitial();
}

// A request that is not admitted has been answered here.
bool AdHelper::AdmitInterstitial(const Action& successCallback, ClickShowAdsType trigger) {
  // With ads switched off the pacing is not consulted, so such a trigger neither counts as an
  // early one nor resets the count.
  if (!adsEnabled || !PassesPacing()) {
    if (successCallback) successCallback();
    return false;
  }
  AdEvents::EventFullAds_Ready();
  // Kept for the show and finish events, which come later from the adapter without the trigger.
  clickShowAdsType_ = trigger;
  return true;
}

bool AdHelper::PassesPacing() {
  const double now = Time::RealNow();
  // Any one of the three clocks can hold an ad back. With the default delays and a start at 0, a
  // trigger at 25 clears both limits of 20, but a video last shown at 12 leaves 13, under 15, so
  // it is too early. A wait of exactly the limit passes.
  const bool tooEarly = now - startUpTime_ < delayBeforeFirstInterstitial ||
                        now - interstitialShownTime_ < delayBetweenInterstitial ||
                        now - rewardVideoShownTime_ < delayBetweenRewardedVieoAndInterstitial;
  // The count moves only on early triggers. With a maximum of 3, the first two in a row are
  // skipped and the third makes 3 < 3 false, so it goes through and the count starts again.
  if (tooEarly && ++interstitialSessionCount_ < maxSessionBetweenInterstitial) {
    Trace("Trigger break interval rules");
    return false;
  }
  interstitialSessionCount_ = 0;
  return true;
}

bool AdHelper::HasInterstitialProvider() const {
  if (interstitialProviders_.empty()) Trace("There is no interstitial provider");
  return !interstitialProviders_.empty();
}

// The caller must have checked that there is an adapter, as front() on an empty list is undefined.
void AdHelper::HandOverInterstitial() {
  AdEvents::EventFullAds_Click();
  AnalyticService::Send(Names::fullads_request);
  // Reset before the call, because an adapter may report failure from inside it, and
  // OnInterstitialFailed steps on from this cursor.
  iInterstitalProvider_ = 0;
  interstitialProviders_.front()->ShowInterstitial();
  AnalyticService::Send(Names::fullads_user_all_show);
}

// Runs until a shown, failed or closed ad stops it, or until its asks are used up. An adapter that
// was busy loading ignores an ask, so a later one can find the ad ready.
Routine AdHelper::AskAgainForInterstitial() {
  do {
    co_await Seconds(kAskAgainSeconds);
    // Each round begins again with the preferred adapter, whatever the failures of the last round
    // did to the cursor.
    iInterstitalProvider_ = 0;
    ++indexIntertitialAdsRetry_;
    if (interstitialProviders_.empty()) co_return onIntertitialFailed.InvokeAndClear();
    interstitialProviders_.front()->ShowInterstitial();
  } while (indexIntertitialAdsRetry_ < kMostAsks);

  // An ad that is held but was never shown is counted as expired, in addition to the not-ready
  // event.
  if (IsInterstitialCached()) AnalyticService::Send(Names::fullads_show_expired);
  AnalyticService::Send(Names::fullads_show_notready);
  indexIntertitialAdsRetry_ = 0;
  onIntertitialFailed.InvokeAndClear();
}

Routine AdHelper::TimeOutIntertitialAds(float timeDelay) {
  co_await Seconds(timeDelay);
  ReportInterstitialNotReady();
}

void AdHelper::ReportInterstitialNotReady() {
  // The first report empties the list, so a second failure of the same request sends no further
  // event.
  if (onIntertitialFailed.IsEmpty()) return;
  onIntertitialFailed.InvokeAndClear();
  AnalyticService::Send(Names::fullads_show_notready);
}

bool AdHelper::IsAbleToShowInterstitial() const {
  return !interstitialProviders_.empty() && interstitialProviders_.front()->IsAbleToShowInterstitial();
}

bool AdHelper::IsAdsInterstitialShowing() const {
  return !interstitialProviders_.empty() && interstitialProviders_.front()->IsAdsInterstitialShowing();
}

// Asks the network itself and not the adapters, so it needs no ad layer in the scene.
bool AdHelper::IsInterstitialCached() { return Sdk::Get<AdMediation>().HasInterstitial(); }

bool AdHelper::CanShowInterstitial() {
  Instance();  // reports a missing ad layer
  return true;
}

void AdHelper::ListenToInterstitials(AdsProvider& provider) {
  provider.OnInterstitialRequest.Connect(*this, [] {
    Trace("OnInterstitialRequest");
    AnalyticService::Send(Names::fullads_request);
  });
  // A failed request moves on to the next adapter, while a failed show, connected below, ends the
  // request.
  provider.OnInterstitialRequestFailed.Connect(*this, &AdHelper::OnInterstitialFailed);
  provider.OnInterstitialRequestSuccess.Connect(*this, [] {
    Trace("OnInterstitialRequestSuccess");
    AnalyticService::Send(Names::fullads_request_success);
  });
  provider.OnInterstitialShowSuccess.Connect(*this, &AdHelper::OnInterstitialShowSuccess);
  provider.OnInterstitialShowFailed.Connect(*this, &AdHelper::OnInterstitialShowFailed);
  provider.OnInterstitialClosed.Connect(*this, &AdHelper::OnInterstitialClosed);
  provider.OnInterstitialRewareded.Connect(*this, [] { Trace("OnInterstitialRewareded"); });
  provider.OnInterstitialClicked.Connect(*this, [] {
    Trace("OnInterstitialClicked");
    AdEvents::EventFullAds_Click();
  });
}

void AdHelper::OnInterstitialFailed() {
  Trace("Cannot open interstitial from ");
  // With one adapter, the first failure makes the cursor 1, equal to the size, and is reported
  // below. Another makes it 2, past the end, and only empties the failure callbacks. That can
  // happen because AdsMediationProvider raises this for each failed load, those made ahead of time
  // included.
  if (++iInterstitalProvider_ > interstitialProviders_.size()) return onIntertitialFailed.InvokeAndClear();
  if (iInterstitalProvider_ < interstitialProviders_.size()) {
    AdsProvider& next = *interstitialProviders_[iInterstitalProvider_];
    Trace("Try to open interstitial from " + next.Name());
    next.ShowInterstitial();
  } else {
    Trace("Opening interstitial completely failed");
  }
  ReportInterstitialNotReady();
}

void AdHelper::OnInterstitialShowSuccess() {
  Trace("OnInterstitialShowSuccess");
  // Otherwise the routine would go on asking for ads while this one is on the screen.
  timeOutIntertitialCoroutine_.Stop();
  AdEvents::EventFullAds_Show(clickShowAdsType_);
}

void AdHelper::OnInterstitialShowFailed(int errorCode) {
  Trace("OnInterstitialShowFailed");
  timeOutIntertitialCoroutine_.Stop();
  AnalyticService::Send(Names::fullads_show_failed, {{"error_code", errorCode}});
  onIntertitialFailed.InvokeAndClear();
}

void AdHelper::OnInterstitialClosed() {
  Trace("OnInterstitialClosed");
  timeOutIntertitialCoroutine_.Stop();
  // Taken at closing and not at showing, so the time spent in the ad does not count towards the
  // pause before the next one.
  interstitialShownTime_ = Time::RealNow();
  if (iInterstitalProvider_ < interstitialProviders_.size()) AdEvents::EventFullAds_Finish(clickShowAdsType_);
  onIntertitialWatched.Invoke();
}
