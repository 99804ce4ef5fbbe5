/*
 * Turns single events and stretches of time into running totals that outlast the launch. Count and
 * Sum read the stored total, add to it, offer the result to SetProperty and store it. Time in the
 * foreground is measured by a clock that OnPause restarts and reads, while a song's time is
 * gathered in memory and added when the song ends. Initialize has to run before any property is
 * set, because SetProperty refuses keys it does not find in the map.
 */
#include "services/analytics/UserPropertiesTracker.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/Preferences.h"
#include "framework/utils/Development.h"
#include "services/remoteconfig/CloudServicesManager.h"

void UserPropertiesTracker::OnCreate() {
  SoleComponent::OnCreate();
  Initialize();
  // The launch is the first return to the foreground, though nothing reports it as one.
  OnPause(false);
}

void UserPropertiesTracker::OnPause(bool paused) {
  if (paused) {
    UpdateTotalPlayTime();
  } else {
    // Restarting here keeps background time out of the total: with a return at 12:00, a pause at
    // 12:10 and a return at 12:30, only the 600 seconds before the pause are added.
    curTotalTime_ = Time::UtcNow();
  }
}

void UserPropertiesTracker::OnQuit() {
  // The pause has added the time up to it, and what came after was spent in the background.
  if (!Engine::Current().IsPaused()) UpdateTotalPlayTime();
}

void UserPropertiesTracker::Initialize() {
  for (const char* key : {AB,
                          UID,
                          BANNERADS_CLICK,
                          BANNERADS_SHOW,
                          FULLADS_CLICK,
                          FULLADS_FINISH,
                          FULLADS_SHOW,
                          VIDEOADS_CLICK,
                          VIDEOADS_FINISH,
                          VIDEOADS_SHOW,
                          LVL,
                          SCREEN,
                          SESSION,
                          SESSION_DURATION,
                          SONG_BUY,
                          SONG_END,
                          SONG_START,
                          TOTAL_TIME,
                          PLAY_TIME,
                          CCOL,
                          COWN,
                          SCOL,
                          SOWN,
                          ATTRIBUTION_ID}) {
    // Each key maps to itself, so the map serves as the list of accepted keys.
    keyMap_[key] = key;
  }
}

bool UserPropertiesTracker::SetProperty(const std::string& key, const EventValue& value) {
  const auto property = keyMap_.find(key);
  // Checked before the cloud service, so an unknown key is logged even while analytics are not
  // ready.
  if (property == keyMap_.end()) {
    Log::Error("{} you are not init for this key, and it not be tracked!", Object().name);
    return false;
  }
  CloudServicesManager* cloud = CloudServicesManager::IfAnalyticsReady();
  if (!cloud) return false;
  Development::Log(fmt::format("UserPropertiesTracker [{}] : {}", key, value.Text()));
  cloud->SetUserProperty(property->second, value.Text());
  return true;
}

void UserPropertiesTracker::AddSongStart() {
  Count(SONG_START);
  curPlayTime_ = Time::UtcNow();
  // Cleared so that the coming song adds only its own time.
  playTimePassed_ = 0;
}

// Expects an AddSongStart before each call, since that is where the gathered time returns to 0.
void UserPropertiesTracker::AddSongEnd() {
  Count(SONG_END);
  UpdateTotalTimeSP();
}

void UserPropertiesTracker::SetAttributionID(const std::string& ID) {
  SetProperty(ATTRIBUTION_ID, ID);
  Log::Error("Check ID = {}", ID);
}

int UserPropertiesTracker::GetCachedInt(const std::string& key) { return Preferences::GetInt(key); }

float UserPropertiesTracker::GetCachedFloat(const std::string& key) { return Preferences::GetFloat(key); }

void UserPropertiesTracker::CacheInt(const std::string& key, int value) { Preferences::SetInt(key, value); }

void UserPropertiesTracker::CacheFloat(const std::string& key, float value) {
  Preferences::SetFloat(key, value);
}

void UserPropertiesTracker::CacheString(const std::string& key, const std::string& value) {
  Preferences::SetString(key, value);
}

void UserPropertiesTracker::Count(const std::string& key) {
  const int count = GetCachedInt(key) + 1;
  SetProperty(key, count);
  CacheInt(key, count);
}

void UserPropertiesTracker::Sum(const std::string& key, float value) {
  const float sum = GetCachedFloat(key) + value;
  SetProperty(key, sum);
  CacheFloat(key, sum);
}

double UserPropertiesTracker::Lap(std::optional<UtcTime>& start) {
  const UtcTime now = Time::UtcNow();
  // The exchange stores the new start and returns the old one. A clock started at second 100 and
  // read at 130 gives 30 and runs on from 130; an unset one is compared with `now` itself and
  // gives 0.
  const std::chrono::duration<double> lap = now - std::exchange(start, now).value_or(now);
  return std::max(lap.count(), 0.0);  // the date may have been set back
}

REGISTER_COMPONENT(UserPropertiesTracker);
