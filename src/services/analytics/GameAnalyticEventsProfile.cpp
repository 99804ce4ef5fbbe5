// The events and user properties that are drawn from the player's profile.
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Host.h"
#include "framework/startup/GSystem.h"
#include "framework/utils/Numbers.h"
#include "profile/social/SocialNetworkManager.h"
#include "services/abtest/ABTestManagerBase.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/GameAnalyticEvents.h"

namespace {

using C = GameAnalyticConstants;

// Compared with a strict less-than: 2 days 23 hours is still too early, exactly 3 days is enough.
constexpr std::chrono::days kAdSummaryDelay{3};

// Dereferences both pointers, so the GSystem instance and its user data must exist before an event
// here is logged. The reference is mutable because LogSumAdsEvent writes to it.
UserData& Profile() { return *GSystem::instance()->userData; }

// Names its two modules explicitly, one call for each, so both receive the same event name and
// parameters.
void SendToCloudAndAttribution(const std::string& eventName, const EventData& data) {
  AnalyticService::Send(eventName, data, ANALYTIC_MODULE::CLOUD);
  AnalyticService::Send(eventName, data, ANALYTIC_MODULE::ATTRIBUTION);
}

// Gives "name_option" for the running test. Without a test or an option it logs an error and
// returns a missing value, which makes UpdateUserProperty drop the property instead of sending an
// empty one.
EventValue CurrentABTest() {
  const auto& test = RUverevave::ABTest::ABTestManagerBase::Instance()->curABTestModel;
  if (test && test->OptionName()) return test->abName + "_" + *test->OptionName();
  Log::Error("error get abtestname");
  return {};
}

}  // namespace

std::string GameAnalyticEvents::GetSongUniqueParam() {
  const UserData& profile = Profile();
  // Reads the song from the current session, so a session must have been set up before the call.
  return profile.FindSessionData(profile.curSessionData->songID) ? C::VALUE_OLD_SONG : C::VALUE_NEW_SONG;
}

void GameAnalyticEvents::LogRewardedVideoSuccess(Text soungName, Text sourceType) {
  SendToCloudAndAttribution(C::REWARD_VIDEO_SUCCESS,
                            {{C::KEY_SONG_NAME, soungName},
                             {C::KEY_UNLOCK_TYPE, C::VALUE_UNLOCK_TYPE_REWARDED_VIDEO},
                             {C::REWARDED_VIDEO_SOURCE, sourceType}});
}

void GameAnalyticEvents::LogSumAdsEvent() {
  UserData& profile = Profile();
  const LocalTime firstOpen{std::chrono::seconds(profile.timeFirstOpen)};
  // The flag is tested first, so once the summary is settled later calls change nothing and save
  // nothing.
  if (profile.isSumAdEventFired || Time::LocalNow() - firstOpen < kAdSummaryDelay) return;

  // Set before the total is looked at: a player with 7 ads at this call gets no event, and gets
  // none later either, even after reaching 8.
  profile.isSumAdEventFired = true;
  const std::string eventName = C::GetSumAdEventName(SaturatingAdd(profile.sumRV, profile.sumIs));
  if (!eventName.empty()) {
    SendToCloudAndAttribution(eventName, {{C::KEY_SUM_RV, profile.sumRV}, {C::KEY_SUM_IS, profile.sumIs}});
  }
  // Runs whether or not an event was sent, since the flag has to survive a restart in both cases.
  GSystem::instance()->SaveUserData();
}

// Collects the values as EventData first, which reuses its conversions and its notion of a missing
// value, then hands them to the router as text.
void GameAnalyticEvents::UpdateUserProperty() {
  Log::Info("UpdateUserProperty");
  AnalyticService* router = AnalyticService::instance();
  // Leaves before the profile is read, so a call without an analytics service does nothing but
  // log.
  if (!router) return;

  const UserData& profile = Profile();
  // The sizes go through std::ssize because EventValue has no unsigned constructor, and a plain
  // size() would be ambiguous among the numeric ones. One counter may fill several properties, so
  // those move together.
  const EventData snapshot{
      {C::KEY_USR_PROP_IS_SHOWED, profile.sumIs},
      {C::KEY_USR_PROP_RV_SHOWED, profile.sumRV},
      {C::KEY_USR_PROP_GAME_SESSION, profile.sessionCount},
      {C::KEY_USR_PROP_SONG_START, profile.songStartCount},
      {C::KEY_USR_PROP_SONG_END, profile.songEndCount},
      {C::KEY_USR_PROP_TOTAL_TIME, profile.totalInAppTime},
      {C::KEY_USR_PROP_TIME_SP, profile.totalInGameTime},
      {C::KEY_USR_PROP_UID, Host::AdvertisingIdentifier()},
      {C::KEY_USR_PROP_AB_TEST, CurrentABTest()},
      {C::KEY_USR_PROP_IS_CLICK, profile.sumIs},
      {C::KEY_USR_PROP_IS_FINISH, profile.sumIs},
      {C::KEY_USR_PROP_IS_SHOW, profile.sumIs},
      {C::KEY_USR_PROP_RV_CLICK, profile.sumRV},
      {C::KEY_USR_PROP_RV_FINISH, profile.sumRV},
      {C::KEY_USR_PROP_RV_SHOW, profile.sumRV},
      {C::KEY_USR_PROP_UNIQUE_SONG, std::ssize(profile.listSongPlayed)},
      {C::KEY_USR_PROP_TOTAL_STAR, profile.GetTotalStarCount()},
      {C::KEY_USR_PROP_TOTAL_DIAMOND, profile.curDiamond()},
      {C::KEY_USR_PROP_TOTAL_BLADE, std::ssize(profile.shopItemOwned)},
      {C::KEY_USR_PROP_TOTAL_CHAR, std::ssize(profile.shopItemOwned)},
      {C::KEY_USR_PROP_SOCIAL_ID, SocialNetworkManager::Instance()->UserID()},
      {C::KEY_USR_PLATFORM, Device::Current().platform},
      {C::KEY_USR_DEVICE_NAME, Device::Current().model},
  };
  AnalyticService::UserProperties properties;
  for (const auto& [name, value] : snapshot.Entries()) {
    // Text() is empty for a missing value, so without this test the property would be sent as an
    // empty string.
    if (!value.IsMissing()) properties.emplace_back(name, value.Text());
  }
  router->SetUserProperties(properties);
}
