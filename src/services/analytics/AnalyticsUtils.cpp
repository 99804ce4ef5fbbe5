/*
 * Reports the course of a listening session. Each of the session methods joins a common
 * description of the session with one detail of its own and hands the result to LogEvent, which
 * turns the values into text, logs them and records the event with the cloud service. No state is
 * kept between calls, so the order of start, pause and end is up to the caller.
 */
#include "services/analytics/AnalyticsUtils.h"

#include "engine/core/Log.h"
#include "sdk/Sdk.h"
#include "sdk/cloud/CloudAnalytics.h"
#include "services/analytics/Session.h"

namespace {

// Keeps the shared fields the same in all session events; a field added here appears in each of
// them. The detail goes last, and if it reused one of the shared keys the two would collide.
EventData Describe(const Session& session, EventData::Entry detail) {
  return {{"playback_session_GUID", session.GUID()},
          {"qcm_song_id", session.QcmId()},
          {"content_URL", session.ContentUrl()},
          {"playback_position", session.PlaybackPosition()},
          {"playback_start_offset", session.PlaybackOffset()},
          {"song_name", session.SongName()},
          std::move(detail)};
}

}  // namespace

void AnalyticsUtils::Log_Session_Start(const Session& session, const std::string& startType) {
  LogEvent(EVENT_SESSION_START, Describe(session, {"start_type", startType}));
}

void AnalyticsUtils::Log_Session_End(const Session& session, const std::string& reason) {
  LogEvent(EVENT_SESSION_END, Describe(session, {"end_reason", reason}));
}

void AnalyticsUtils::Log_ThresholdHit(const Session& session, int threshold) {
  LogEvent(EVENT_SESSION_THRESHOLD_HIT, Describe(session, {"threshold_level", threshold}));
}

void AnalyticsUtils::Log_SessionPause(const Session& session, const std::string& reason) {
  LogEvent(EVENT_SESSION_PAUSE, Describe(session, {"pause_reason", reason}));
}

void AnalyticsUtils::Log_SessionResume(const Session& session, const std::string& reason) {
  LogEvent(EVENT_SESSION_RESUME, Describe(session, {"resume_reason", reason}));
}

void AnalyticsUtils::LogEvent(const std::string& eventName, const EventData& pars) {
  EventParameters parameters;
  // Values that are missing are left out here, so the log below shows exactly the parameters that
  // are recorded.
  pars.WriteTextParameters(parameters);
  std::string line = fmt::format("event: {}\n", eventName);
  // std::get throws for any other type. It holds here because the conversion above writes nothing
  // but strings.
  for (const auto& [name, value] : parameters)
    line += fmt::format("\t{{ {} : {} }}\n", name, std::get<std::string>(value));
  // Logged before the event is recorded, so the line is there even when recording fails and an
  // error follows it.
  Log::Info(line);
  if (const auto sent = Sdk::Get<CloudAnalytics>().Record(eventName, parameters); !sent)
    Log::Error(sent.Error());
}
