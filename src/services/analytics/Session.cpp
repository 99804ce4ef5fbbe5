/*
 * Gives one playback an id of its own and passes its start, stop, pause and resume to
 * AnalyticsUtils, each with the whole session. The listening position changes only through
 * Refresh, so it has to be called regularly during playback for reports to see a recent value.
 */
#include "services/analytics/Session.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/device/Host.h"
#include "services/analytics/AnalyticsUtils.h"
#include "services/analytics/SessionManager.h"

namespace {

// Drops any fraction of a millisecond instead of rounding: 1.2345 seconds gives 1234.
int Milliseconds(float seconds) { return int(seconds * 1000); }

// Stays silent when there is no manager, so a session can also be used without one.
void Debug(const std::string& line) {
  if (const SessionManager* manager = SessionManager::Instance(); manager && manager->activeDebug)
    Log::Info(line);
}

}  // namespace

Session::Session(std::string qcmId, std::string contentUrl, std::string songName, Ref<AudioSource> source,
                 float startTime)
    : Source(source),
      guid_(Host::NewGuid()),
      qcmId_(std::move(qcmId)),
      contentUrl_(std::move(contentUrl)),
      songName_(std::move(songName)),
      startOffset_(Milliseconds(startTime)) {}

void Session::Start() const {
  Debug("--session Start");
  AnalyticsUtils::Log_Session_Start(*this, AnalyticsUtils::VALUE_SONG_START_FIRST);
}

void Session::Stop(const std::string& reason) const {
  Debug("--session Stop");
  AnalyticsUtils::Log_Session_End(*this, reason);
}

void Session::Pause(const std::string& reason) const {
  Debug("--session Pause");
  AnalyticsUtils::Log_SessionPause(*this, reason);
}

void Session::Resume(const std::string& reason) const {
  Debug("--session Resume : " + reason);
  AnalyticsUtils::Log_SessionResume(*this, reason);
}

void Session::Refresh() {
  // A source that is paused or gone leaves the last known position in place.
  if (Source && Source->IsPlaying()) playbackPosition_ = Source->Position();
}

int Session::PlaybackPosition() const { return Milliseconds(playbackPosition_); }
