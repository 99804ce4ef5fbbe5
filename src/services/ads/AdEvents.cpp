/*
 * Turns ad happenings into analytics events and keeps the click counts. Most functions send their
 * event first and then raise a counter in UserPropertiesTracker. The three click functions that
 * keep a lasting total go through CountClick, which stores it in the preferences. The events share
 * helpers for the song, the connection and the network name.
 */
#include "services/ads/AdEvents.h"

#include "catalogue/tables/SongDataData.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "framework/startup/GSystem.h"
#include "framework/utils/Numbers.h"
#include "services/ads/AdsMediationProvider.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/AnalyticsEventConst.h"
#include "services/analytics/UserPropertiesTracker.h"

namespace {

using Names = AnalyticsEventConst;

// At these totals CountClick sends its additional event.
constexpr int kInterstitialClickMilestone = 13, kVideoClickMilestone = 3;
constexpr const char* kNetwork = AdsMediationProvider::NAME;

bool IsOnline() { return Device::Current().reachability != Reachability::None; }

std::string SongName() {
  const GSystem* system = GSystem::instance();
  // Outside a song session, or before GSystem exists, the name is empty and the event is still
  // sent.
  return system && system->sessionSongData ? system->sessionSongData->songName : "";
}

void Track(void (UserPropertiesTracker::*count)()) {
  // Without a tracker the count is dropped, while the analytics event has already gone out.
  if (UserPropertiesTracker* tracker = UserPropertiesTracker::Instance()) (tracker->*count)();
}

/// The click that reaches the milestone is also reported under a name of its own.
void CountClick(const char* entry, const char* eventName, const EventData& data, int milestone = 0) {
  // The total stays at the largest int instead of overflowing.
  const int count = SaturatingAdd(Preferences::GetInt(entry), 1);
  Preferences::SetInt(entry, count);
  AnalyticService::Send(eventName, data, ANALYTIC_MODULE::CLOUD_ATTRIBUTION);
  // Equality makes this a single report as the total climbs: the 13th interstitial click also
  // sends the name with "_13" added, the 14th does not. The default milestone of 0 lies below the
  // first count of 1.
  if (count == milestone) {
    AnalyticService::Send(fmt::format("{}_{}", eventName, count), data, ANALYTIC_MODULE::CLOUD_ATTRIBUTION);
  }
}

}  // namespace

namespace AdEvents {

std::string ConvertTypeReward(RewardType reward) {
  // The range test catches numbers cast to the enum that name no member. It relies on Ruby and
  // Custom being the outer members, so one added beyond them would be reported as empty.
  const bool isMember = reward >= RewardType::Ruby && reward <= RewardType::Custom;
  return isMember ? std::string(EnumName(reward)) : "";
}

std::string ConvertTypeClick(ClickShowAdsType trigger) {
  switch (trigger) {
    // The spelling "Intertitial" is part of the reported value; changing it would split the data
    // into two groups.
    case ClickShowAdsType::IntertitialAds: return "Intertitial";
    case ClickShowAdsType::RewardVideoAds: return "RewardAds";
    case ClickShowAdsType::NoRewardCallIntertitial: return "NoRewardCallIntertitial";
  }
  // A value outside the three cases ends up here, as an enum can hold numbers without a name.
  return "";
}

void EventFullAds_Click() {
  // The null stands for an event without parameters.
  CountClick("sumISClicks", Names::fullads_show_click, nullptr, kInterstitialClickMilestone);
  Track(&UserPropertiesTracker::AddInterstitialClickCount);
}

void EventVideoAds_Click(RewardType reward, const std::string& adsPlacement) {
  EventData data{{"reward", ConvertTypeReward(reward)}, {"song_name", SongName()}, {"online", IsOnline()}};
  // The key is left out altogether, so that reports do not show an empty placement.
  if (!adsPlacement.empty()) data.Set("ads_placement", adsPlacement);
  CountClick("sumRVClicks", Names::videoads_show_click, data, kVideoClickMilestone);
  Track(&UserPropertiesTracker::AddRewardVideoClickCount);
}

void EventVideoAds_InAds_Click(const std::string& adsPlacement) {
  EventData data;
  if (!adsPlacement.empty()) data.Set(Names::ad_placement, adsPlacement);
  data.Append({{"song_name", SongName()}, {"from", kNetwork}, {"online", IsOnline()}});
  // No milestone is passed, so this click sends just the one event. Its total is kept apart from
  // "sumRVClicks".
  CountClick("VideoAds_InAds_Click_Count", Names::videoAds_inAds_click, data);
}

void EventFullAds_Ready() {
  AnalyticService::Send(Names::fullads_show_enter);
  AnalyticService::Send(Names::fullads_show_ready);
  AnalyticService::Send(Names::fullads_game_ready);
  // Of the four events sent for one ready ad, this one alone carries the network and the
  // connection.
  AnalyticService::Send(Names::fullads_show_ready_fromsource, {{"from", kNetwork}, {"online", IsOnline()}});
}

void EventFullAds_Show(ClickShowAdsType trigger) {
  AnalyticService::Send(
      Names::fullads_show_success,
      {{"ClickType", ConvertTypeClick(trigger)}, {"online", IsOnline()}, {"from", kNetwork}});
  Track(&UserPropertiesTracker::AddInterstitialShowCount);
}

void EventFullAds_Finish(ClickShowAdsType trigger) {
  // Unlike the show event, this one leaves out the connection and the network.
  AnalyticService::Send(Names::fullads_show_finish, {{"ClickType", ConvertTypeClick(trigger)}});
  Track(&UserPropertiesTracker::AddInterstitialFinishCount);
}

void EventFullAds_Request_Fail(const std::string& error) {
  // A failed request has no counter in the tracker, so the event is all that records it.
  AnalyticService::Send(Names::fullads_request_failed, {{"Error", error}});
}

void EventVideoAds_Show(RewardType reward, ClickShowAdsType trigger) {
  AnalyticService::Send(Names::videoads_show_success, {{"reward", ConvertTypeReward(reward)},
                                                       {"ClickType", ConvertTypeClick(trigger)},
                                                       {"online", IsOnline()},
                                                       {"from", kNetwork}});
  Track(&UserPropertiesTracker::AddRewardVideoShowCount);
}

void EventVideoAds_Finish(RewardType reward, ClickShowAdsType trigger) {
  // The same two values as in the show event let a finished video be matched by reward and
  // trigger.
  AnalyticService::Send(Names::videoads_show_finish,
                        {{"reward", ConvertTypeReward(reward)}, {"ClickType", ConvertTypeClick(trigger)}});
  Track(&UserPropertiesTracker::AddRewardVideoFinishCount);
}

void EventBannerAds_Show() {
  AnalyticService::Send(Names::bannerads_show);
  Track(&UserPropertiesTracker::AddBannerAdsShowCount);
}

void EventBannerAds_Click() {
  AnalyticService::Send(Names::bannerads_click);
  Track(&UserPropertiesTracker::AddBannerAdsClickCount);
}

}  // namespace AdEvents
