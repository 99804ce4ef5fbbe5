/*
 * Sends durations as events: callers supply the screen times, and ad times are measured between
 * signals from AdHelper. A show request stores the start and sets the completion handler, which
 * later computes the stay and passes it to LogTime.
 */
#include "services/analytics/TimeInAnalyticEvents.h"

#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "services/ads/AdHelper.h"
#include "services/analytics/AnalyticService.h"

void TimeInAnalyticEvents::OnStart() {
  enableDebug = false;
  // AdHelper must exist by now for ads to be timed, as the request signals are connected only
  // here.
  if (AdHelper* ads = AdHelper::Instance()) {
    ads->onCallShowIs.Connect(*this, &TimeInAnalyticEvents::OnCallShowIs);
    ads->onCallShowRv.Connect(*this, &TimeInAnalyticEvents::OnCallShowRv);
  }
}

void TimeInAnalyticEvents::OnCallShowIs() {
  timeStartAds_ = Time::LocalNow();
  if (AdHelper* ads = AdHelper::Instance())
    ads->onIntertitialWatched.Replace(Bind(*this, &TimeInAnalyticEvents::OnCompleteIntertitialAds));
}

void TimeInAnalyticEvents::OnCallShowRv() {
  timeStartAds_ = Time::LocalNow();
  if (AdHelper* ads = AdHelper::Instance())
    ads->onRewardVideoWatched.Replace(Bind(*this, &TimeInAnalyticEvents::OnCompleteRewardVideoAds));
}

void TimeInAnalyticEvents::LogTime(const std::string& eventName, float time,
                                   const std::optional<std::string>& place) {
  if (!enableTracking) return;
  EventData data{{PARAM_TIME, ToText(time)}};
  if (place) data.Set(PARAM_PLACE, *place);
  AnalyticService::Send(eventName, data);
}

void TimeInAnalyticEvents::LogAdTime(const std::string& eventName) {
  const std::chrono::duration<float> stay = Time::LocalNow() - timeStartAds_;
  // A stay of zero or less, possible when the local clock is set back during the ad, is not
  // reported.
  if (stay.count() > 0) LogTime(eventName, stay.count());
}

REGISTER_COMPONENT(TimeInAnalyticEvents);
