// The ad layer's rewarded videos.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/GUI.h"
#include "services/ads/AdEvents.h"
#include "services/ads/AdHelper.h"
#include "services/ads/AdsProvider.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/AnalyticsEventConst.h"

namespace {

using Names = AnalyticsEventConst;

// The shorter time-out is for requests that fail when it runs out, the longer one for those that
// end in silence.
constexpr double kTimeOutSeconds = 3, kShortTimeOutSeconds = 2, kLoadingWaitSeconds = 10;
constexpr int kRechecks = 5;
constexpr double kRecheckSeconds = 0.1;

void Call(const Action& action) {
  if (action) action();
}

}  // namespace

void AdHelper::ShowRewardVideo(RewardType type, Action onWatched, Action onFailed, Action onClosed) {
  RequestVideo({type, std::move(onWatched), std::move(onFailed), std::move(onClosed)});
}

void AdHelper::ShowRewardVideo_2(RewardType type, Action onWatched, Action onFailed, Action onClosed,
                                 Action onShowed) {
  RequestVideo(
      {type, std::move(onWatched), std::move(onFailed), std::move(onClosed), std::move(onShowed), true});
}

void AdHelper::CallRetryShowRewardVideo(RewardType type, Action onWatched, Action onFailed, Action onClosed,
                                        Action onShowed, std::string noAdsText) {
  StartRoutine(RetryShowRewardVideo(
      {type, std::move(onWatched), std::move(onFailed), std::move(onClosed), std::move(onShowed), true},
      noAdsText.empty() ? "No ads available right now." : std::move(noAdsText)));
}

// Takes the request by value, since the routine goes on after the caller's arguments are gone.
// Without a video only closed is called, neither watched nor failed, and it is called even when
// there is no GUI manager to show the dialog.
Routine AdHelper::RetryShowRewardVideo(VideoRequest request, std::string noAdsText) {
  bool available = false;
  // The routine writes to this local by reference, which holds because this frame waits here until
  // it is done.
  co_await AwaitRewardVideo(available);
  if (available) co_return RequestVideo(std::move(request));
  if (auto* screens = GUIManager::instance())
    screens->ShowGUI(GUIName::GUI_UIDialogPopupHandler, {noAdsText});
  Call(request.onClosed);
}

Routine AdHelper::AwaitRewardVideo(bool& available) {
  const Ref<AdHelper> self = this;  // the routine may be running on another component
  available = IsRewardVideoAvailable();
  // The first recheck follows the first answer with no wait, and the others come at 0.1 to 0.4
  // seconds. Each is followed by its wait, even a successful one: a video found at 0.2 is returned
  // at 0.3, and with none the routine ends at 0.5.
  for (int left = kRechecks; !available && left > 0; --left) {
    available = self->IsRewardVideoAvailable();
    co_await Seconds(kRecheckSeconds);
  }
}

bool AdHelper::IsRewardVideoAvailable() const {
  return std::ranges::any_of(rewardVideoProviders_, &AdsProvider::IsRewardVideoAvailable);
}

void AdHelper::RequestVideo(VideoRequest request) {
  onCallShowRv.Raise();
  // The order matches that of a real video: showed, watched, closed. Only the requester's own
  // callbacks run, not the observers.
  if (!adsEnabled) {
    Call(request.onShowed);
    Call(request.onWatched);
    return Call(request.onClosed);
  }
  clickShowAdsType_ = ClickShowAdsType::RewardVideoAds;
  AnalyticService::Send(Names::videoads_show_enter);
  AdEvents::EventVideoAds_Click(request.type);
  // The request already open keeps its callbacks. The events above have been sent by now, so they
  // count refused requests too.
  if (IsRewardVideoOpen()) return;

  // Replaced before the check for an adapter, so that a failure below reaches this requester. It
  // also drops the reward of an earlier request that timed out.
  reward_.Replace(std::move(request.onWatched));
  onRewardVideoFailed.Replace(std::move(request.onFailed));
  onRewardVideoClosed.Replace(std::move(request.onClosed));
  onRewardVideosShowed.Replace(std::move(request.onShowed));
  typeReward_ = request.type;
  // Left over from the last video, these would make OnRewardVideoClosed treat the new one as
  // already watched or played to its end.
  isFinishWatchingVideo_ = isVideoAdsFinished_ = false;
  if (rewardVideoProviders_.empty()) {
    Trace("There is no rewarded video provider");
    return FailVideoRequest();
  }

  AnalyticService::Send(Names::videoads_request);
  openingRewardVideo_ = true;
  // Set going first, so that a network that opens the video within the call finds a time-out to stop.
  timeOutRewardAdsCoroutine_ = StartRoutine(TimeOutRewardAds(++indexTimeout_, request.failsOnTimeOut));
  // Both clocks start with the request and not with the opening, so loading time counts towards
  // videoAdsMinTime and videoAdsTimeLimit.
  videoAdsStartTime_ = rewardVideoShownTime_ = Time::RealNow();
  ShowVideoRewardAdsProgress();
}

// Needs at least one adapter; both callers check for it first.
void AdHelper::ShowVideoRewardAdsProgress() {
  iRewardVideoProvider_ = 0;
  Trace("Opening rewarded video from " + VideoProviderName());
  rewardVideoProviders_.front()->ShowRewardVideo();
}

// The reward stays, since the video may yet open; the next request replaces it.
Routine AdHelper::TimeOutRewardAds(int number, bool fails) {
  co_await Seconds(fails ? kShortTimeOutSeconds : kTimeOutSeconds);
  // A request that fails early leaves its routine waiting. If request 2 is made meanwhile,
  // indexTimeout_ is 2 when routine 1 wakes, and it must not close the newer request.
  if (number != indexTimeout_) co_return;
  Trace(fmt::format("Loading rewarded video time out {} {}", openingRewardVideo_,
                    !onRewardVideoFailed.IsEmpty()));
  AnalyticService::Send(Names::videoads_request_failed, {{"Error", "Time out"}});
  // The flag is cleared for both kinds of request, since the exchange comes first in the
  // condition. Were it left set, every later request would be refused.
  if (std::exchange(openingRewardVideo_, false) && fails) onRewardVideoFailed.InvokeAndClear();
}

void AdHelper::CheckShowIntertitial() {
  for (const AdsProvider* provider : interstitialProviders_) {
    if (provider->IsInterstitialReady()) {
      // The reward is paid when the interstitial closes, or at once when the pacing skips it. The
      // failure list is captured as a copy, so a later video request that replaces the member does
      // not change whom this one tells.
      ShowInterstitial([this] { PayReward(); }, [failed = onRewardVideoFailed] { failed.Invoke(); },
                       ClickShowAdsType::NoRewardCallIntertitial);
    } else {
      // Stopping the old wait keeps a single one running, however many adapters are not ready.
      loadingWait_.Stop();
      loadingWait_ = StartRoutine(WaitForLoadingVideo());
    }
  }
}

Routine AdHelper::WaitForLoadingVideo() {
  co_await Seconds(kLoadingWaitSeconds);
  Trace("Loading rewarded video time out 20 ");
  if (!openingRewardVideo_ && !rewardVideoProviders_.empty()) ShowVideoRewardAdsProgress();
}

// Empty once the cursor has passed the last adapter, as after every one has failed; the handlers
// still call this for their log lines.
std::string AdHelper::VideoProviderName() const {
  if (iRewardVideoProvider_ >= rewardVideoProviders_.size()) return "";
  return rewardVideoProviders_[iRewardVideoProvider_]->Name();
}

// Observers hear of it before the requester. Both lists are emptied, so the second call that
// OnRewardVideoClosed makes after a watched video does not pay twice.
void AdHelper::PayReward() {
  onRewardVideoWatched.InvokeAndClear();
  reward_.InvokeAndClear();
}

// The flag and the reward are cleared before the callbacks run, so a failure callback can ask for
// another video at once without its new reward being wiped here.
void AdHelper::FailVideoRequest() {
  openingRewardVideo_ = false;
  reward_.Clear();
  onRewardVideoFailed.InvokeAndClear();
}

void AdHelper::ListenToVideos(AdsProvider& provider) {
  provider.OnRewardVideoOpened.Connect(*this, &AdHelper::OnRewardVideoOpened);
  provider.OnRewardVideoClosed.Connect(*this, &AdHelper::OnRewardVideoClosed);
  provider.OnRewardedVideoAvailabilityChanged.Connect(*this, [](bool available) {
    Trace("OnRewardedVideoAvailabilityChanged");
    if (!available) return;
    AnalyticService::Send(Names::videoads_show_ready);
    AnalyticService::Send(Names::videoads_request_success);
  });
  provider.OnRewardedVideoAdStarted.Connect(*this, [] {
    Trace("OnRewardedVideoAdStarted");
    AnalyticService::Send(Names::videoads_show_start);
  });
  provider.OnRewardedVideoAdEnded.Connect(*this, &AdHelper::OnRewardedVideoAdEnded);
  provider.OnRewardedVideoAdRewarded.Connect(*this, &AdHelper::OnRewardVideoWatched);
  provider.OnRewardedVideoAdShowFailed.Connect(*this, &AdHelper::OnRewardedVideoAdShowFailed);
  // Does not move on to the next adapter or end the request, which stays open until its time-out.
  provider.OnRewardedVideoAdShowNotReady.Connect(
      *this, [] { AnalyticService::Send(Names::videoads_show_notready); });
  provider.OnRewardedVideoAdClicked.Connect(*this, [](const std::string& placement) {
    Trace("OnRewardVideoClicked");
    AdEvents::EventVideoAds_InAds_Click(placement);
  });
}

void AdHelper::OnRewardVideoOpened() {
  Trace("OnRewardVideoOpened");
  // Set again here because a video may open after its time-out cleared the flag;
  // OnRewardVideoWatched pays only while it is set.
  openingRewardVideo_ = isVideoOnScreen_ = true;
  timeOutRewardAdsCoroutine_.Stop();
  AdEvents::EventVideoAds_Show(typeReward_, clickShowAdsType_);
  onRewardVideosShowed.InvokeAndClear();
}

void AdHelper::OnRewardedVideoAdEnded() {
  Trace("OnRewardedVideoAdEnded");
  timeOutRewardAdsCoroutine_.Stop();
  isVideoAdsFinished_ = true;
  AnalyticService::Send(Names::videoads_show_end);
}

void AdHelper::OnRewardVideoWatched() {
  Trace("on reward video watched " + VideoProviderName());
  timeOutRewardAdsCoroutine_.Stop();
  // Lets one report through for each opened video, so a repeated one pays nothing. From here
  // isVideoOnScreen_ alone keeps new requests out until the video closes.
  if (!std::exchange(openingRewardVideo_, false)) return;
  isFinishWatchingVideo_ = skipNextInterstitial = true;
  rewardVideoShownTime_ = Time::RealNow();
  PayReward();
  AdEvents::EventVideoAds_Finish(typeReward_, clickShowAdsType_);
}

// Settles a video whichever reports came before. One closed after 20 seconds with neither a reward
// nor an end report is paid, as 20 is over the default 15, and is also counted as cancelled, as it
// is under 30.
void AdHelper::OnRewardVideoClosed() {
  Trace("OnRewardVideoClosed");
  timeOutRewardAdsCoroutine_.Stop();
  const double elapsed = Time::RealNow() - videoAdsStartTime_;
  // Worked out before the callbacks, since a request made by one of them resets both the flag and
  // the start time.
  const bool cutShort = !isVideoAdsFinished_ && elapsed < videoAdsTimeLimit;
  // Taken first, as the callbacks below may already make the next request.
  const AdCallbacks closed = std::exchange(onRewardVideoClosed, {});
  // Cleared before the callbacks, or a request made from one of them would be refused.
  isVideoOnScreen_ = false;

  if (isFinishWatchingVideo_) {
    PayReward();
  } else if (elapsed >= videoAdsMinTime) {
    // No reward report has come, so the video is passed through the watched handler to send its
    // events as well. That handler pays nothing when the flag is down, hence the direct payment.
    openingRewardVideo_ ? OnRewardVideoWatched() : PayReward();
  } else {
    AnalyticService::Send(Names::videoads_cancel);
    FailVideoRequest();
  }
  closed.Invoke();
  if (cutShort) AnalyticService::Send(Names::videoads_cancel);
  rewardVideoShownTime_ = Time::RealNow();
}

void AdHelper::OnRewardedVideoAdShowFailed(int errorCode) {
  Trace("Cannot open rewarded video from " + VideoProviderName());
  isVideoOnScreen_ = false;
  // The request stays open while the next adapter tries, on the time-out that is already running.
  // With two adapters, the second failure makes the cursor 2 and ends the request, unless the
  // time-out has ended it before.
  if (++iRewardVideoProvider_ < rewardVideoProviders_.size()) {
    Trace("Try to open rewarded video from " + VideoProviderName());
    rewardVideoProviders_[iRewardVideoProvider_]->ShowRewardVideo();
  } else if (openingRewardVideo_) {
    AnalyticService::Send(Names::videoads_show_failed, {{"error_code", errorCode}});
    FailVideoRequest();
  }
}
