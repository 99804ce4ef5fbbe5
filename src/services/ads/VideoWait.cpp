/*
 * Carries out a video offer as one routine: the delay, the grant without a video, the wait for a
 * video, then either the message that there is none or the request to show it. The routine ends
 * with that request, and the result comes back through the offer's callbacks.
 */
#include "services/ads/VideoWait.h"

#include "catalogue/tools/ContentToolManager.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "framework/GUI.h"
#include "framework/startup/GSystem.h"
#include "framework/utils/Numbers.h"
#include "screens/core/UIDialogPopup.h"
#include "services/ads/AdHelper.h"
#include "services/analytics/GameAnalyticEvents.h"

namespace {

// Without a GUI manager the notice is skipped silently; the dialog does not depend on one here.
void TellNoVideo(VideoOffer::NoVideo how) {
  if (how == VideoOffer::NoVideo::Dialog) {
    UIDialogPopup::Tell("No_ads_available_right_now", "No ads available right now.");
  } else if (GUIManager* screens = GUIManager::instance()) {
    screens->ShowGUI(GUIName::GUI_UINoAdsHandler);
  }
}

Routine SilenceDuringVideo(const AdHelper* ads) {
  Audio::Current().SetPaused(true);
  co_await Until([ads] { return !ads->IsRewardVideoOpen(); });
  Audio::Current().SetPaused(false);
}

// The offer is taken by value so that it lives in the routine's frame; a reference would dangle
// once Start has returned.
Routine Run(VideoOffer offer) {
  if (offer.delay > 0) co_await Seconds(offer.delay);
  if (offer.contentToolGrants && ContentToolManager::IsToolEnabled()) {
    if (offer.onWatched) offer.onWatched();
    co_return;
  }
  const Ref<AdHelper> ads = AdHelper::Instance();
  // Stays false when there is no ad layer, so everything after the next test can use ads without
  // checking it.
  bool available = false;
  if (ads) co_await ads->AwaitRewardVideo(available);
  // Being offline counts as having no video, even if one is available. None of the offer's
  // callbacks runs on this path.
  if (!available || Device::Current().reachability == Reachability::None)
    co_return TellNoVideo(offer.noVideo);

  // On the ad layer, so that the sound comes back even when the screen is gone.
  if (offer.silencesGame) ads->StartRoutine(SilenceDuringVideo(ads.Get()));
  ads->ShowRewardVideo(RewardType::Ruby, offer.onWatched, offer.onFailed, offer.onClosed);
}

}  // namespace

void VideoWait::Start(Component& owner, VideoOffer offer) {
  // Must precede the assignment, since running_ is this object's one hold on the earlier wait.
  Stop();
  running_ = owner.StartRoutine(Run(std::move(offer)));
}

void VideoWait::CountWatchedVideo() {
  UserData& profile = *GSystem::instance()->userData;
  // At the top of its range the sum stays where it is instead of wrapping round.
  profile.sumRV = SaturatingAdd(profile.sumRV, 1);
  GameAnalyticEvents::LogSumAdsEvent();
}
