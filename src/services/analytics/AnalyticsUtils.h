// The events of listening sessions. They go straight to the cloud service, past the router's switches, with
// every value as text.
#pragma once

#include "services/analytics/EventData.h"

// A declaration is enough, as the methods take sessions by reference; code that reads one needs
// its header.
class Session;

struct AnalyticsUtils {
  // These names are sent as they stand, so changing one starts a new event in the reports and
  // leaves the earlier data under the old name.
  static constexpr const char* EVENT_SESSION_START = "content_playback_session_start";
  static constexpr const char* EVENT_SESSION_END = "content_playback_session_end";
  static constexpr const char* EVENT_SESSION_PAUSE = "content_playback_session_pause";
  static constexpr const char* EVENT_SESSION_RESUME = "content_playback_session_resume";
  static constexpr const char* EVENT_SESSION_THRESHOLD_HIT = "content_playback_session_threshold_hit";
  static constexpr const char* VALUE_SONG_START_FIRST = "song_start_first";
  static constexpr const char* VALUE_SONG_START_ENDLESS_LOOP = "song_start_endless_loop";

  // The start type is sent unchecked, as are the reasons in the methods below.
  static void Log_Session_Start(const Session& session, const std::string& startType);
  static void Log_Session_End(const Session& session, const std::string& reason);
  // The number travels as text: a threshold of 50 is recorded as "50".
  static void Log_ThresholdHit(const Session& session, int threshold);
  static void Log_SessionPause(const Session& session, const std::string& reason);
  static void Log_SessionResume(const Session& session, const std::string& reason);
  static void LogEvent(const std::string& eventName, const EventData& pars);
};
