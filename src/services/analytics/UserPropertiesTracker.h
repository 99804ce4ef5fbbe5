// Keeps counters and time sums in the preferences, and sends each new value to the cloud service as a user
// property. One that could not be sent is still stored, so the next carries the total.
#pragma once

#include <map>

#include "engine/core/TimeSource.h"
#include "framework/Singletons.h"
#include "services/analytics/EventData.h"

// The methods fall into three groups: those that go to Count add one to a stored number, those
// that go to Sum add to a stored time, and those that call SetProperty directly store nothing.
class UserPropertiesTracker : public SoleComponent<UserPropertiesTracker> {
 public:
  static constexpr const char* kName = "UserPropertiesTracker";

  // For counts and sums the same text is both the property name and the preferences key, so
  // changing it abandons the total stored so far. A new key must also join the list in Initialize,
  // or SetProperty rejects it.
  static constexpr const char* AB = "ab";
  static constexpr const char* UID = "uid";
  static constexpr const char* BANNERADS_CLICK = "bannerads_click";
  static constexpr const char* BANNERADS_SHOW = "bannerads_show";
  static constexpr const char* FULLADS_CLICK = "fullads_click";
  static constexpr const char* FULLADS_FINISH = "fullads_finish";
  static constexpr const char* FULLADS_SHOW = "fullads_show";
  static constexpr const char* VIDEOADS_CLICK = "videoads_click";
  static constexpr const char* VIDEOADS_FINISH = "videoads_finish";
  static constexpr const char* VIDEOADS_SHOW = "videoads_show";
  static constexpr const char* LVL = "lvl";
  static constexpr const char* SCREEN = "screen";
  static constexpr const char* SESSION = "session";
  static constexpr const char* SESSION_DURATION = "session_duration";
  static constexpr const char* SONG_BUY = "song_buy";
  static constexpr const char* SONG_END = "song_end";
  static constexpr const char* SONG_START = "song_start";
  static constexpr const char* TOTAL_TIME = "total_time";
  static constexpr const char* PLAY_TIME = "play_time";
  static constexpr const char* CCOL = "ccol";
  static constexpr const char* COWN = "cown";
  static constexpr const char* SCOL = "scol";
  static constexpr const char* SOWN = "sown";
  // The one key whose text is not its constant's name in lower case.
  static constexpr const char* ATTRIBUTION_ID = "appsflyer_id";

  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  // OnCreate calls this; running it again only rewrites the same entries.
  void Initialize();
  /// False for a key that is not tracked, and before the cloud's analytics are ready.
  bool SetProperty(const std::string& key, const EventValue& value);

  // Interstitials are counted under the FULLADS keys, and reward videos under the VIDEOADS keys.
  void AddInterstitialClickCount() { Count(FULLADS_CLICK); }
  void AddInterstitialShowCount() { Count(FULLADS_SHOW); }
  void AddInterstitialFinishCount() { Count(FULLADS_FINISH); }
  void AddRewardVideoClickCount() { Count(VIDEOADS_CLICK); }
  void AddRewardVideoShowCount() { Count(VIDEOADS_SHOW); }
  void AddRewardVideoFinishCount() { Count(VIDEOADS_FINISH); }
  void AddBannerAdsClickCount() { Count(BANNERADS_CLICK); }
  void AddBannerAdsShowCount() { Count(BANNERADS_SHOW); }
  void AddSessionCount() { Count(SESSION); }
  void AddSongBuy() { Count(SONG_BUY); }
  void AddSownCount() { Count(SOWN); }
  void AddSongStart();
  void AddSongEnd();

  // Sent but not stored, and the result is dropped: if the cloud service is not ready, this level
  // is lost until the next call.
  void SetLevel(int level) { SetProperty(LVL, level); }
  void SetAttributionID(const std::string& ID);
  void AddScreen(const std::string& screen) { SetProperty(SCREEN, screen); }
  // Sends the given duration as it is; despite the verb, nothing is added to an earlier one.
  void AddSessionDuration(int timeDuration) { SetProperty(SESSION_DURATION, timeDuration); }
  void SetUID(const std::string& value) { SetProperty(UID, value); }
  void SetABTestting(const std::string& /*ABValue*/) {}

  void AddTotalPlayTime(float value) { Sum(TOTAL_TIME, value); }
  void AddTimeSP(float value) { Sum(PLAY_TIME, value); }
  // Held in memory only. It reaches the preferences through UpdateTotalTimeSP when the song ends,
  // so the time of a song that never ends is not added.
  void AddPlayTimePass(float time) { playTimePassed_ += time; }
  // Reading the clock also restarts it, so calling this twice in a row does not add the same
  // seconds twice.
  void UpdateTotalPlayTime() { AddTotalPlayTime(float(GetDiffTotalDateTime())); }
  void UpdateTotalTimeSP() { AddTimeSP(playTimePassed_); }
  // The seconds since the clock was started or last read; 0 for one that this call starts.
  double GetDiffTotalDateTime() { return Lap(curTotalTime_); }
  // Reads the clock that AddSongStart restarts, and restarts it too, so a second call gives only
  // the time since the first.
  double GetDiffPlayDateTime() { return Lap(curPlayTime_); }

  // The cached accessors touch the preferences alone and send no property.
  static int GetCachedInt(const std::string& key);
  static float GetCachedFloat(const std::string& key);
  static void CacheInt(const std::string& key, int value);
  static void CacheFloat(const std::string& key, float value);
  static void CacheString(const std::string& key, const std::string& value);

 private:
  void Count(const std::string& key);
  void Sum(const std::string& key, float value);
  static double Lap(std::optional<UtcTime>& start);

  std::map<std::string, std::string> keyMap_;
  // Empty until first started: the total clock by OnCreate through OnPause, the play clock by
  // AddSongStart or its first reading.
  std::optional<UtcTime> curTotalTime_, curPlayTime_;
  float playTimePassed_ = 0;
};
