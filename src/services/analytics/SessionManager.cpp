/*
 * Owns the one current session and drives it: each frame refreshes its position and checks the
 * next threshold, while the other calls are forwarded to it. Nothing is reported until NewSession
 * has run with tracking on. A later NewSession replaces the session and its threshold progress
 * without reporting a stop.
 */
#include "services/analytics/SessionManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "services/analytics/AnalyticsUtils.h"

void SessionManager::OnCreate() {
  // The first manager stays; a later one removes its own object.
  if (instance_) return Object().Destroy();
  instance_ = this;
  Object().KeepAcrossScenes();
}

void SessionManager::OnFrame() {
  if (!IsTracking() || !session_->Source) return;
  session_->Refresh();
  const float position = session_->Source->Position();
  // With a start at 10 and a position of 25.5, 15 whole seconds count as heard, which meets the
  // first default threshold.
  if (position >= 1) CounterTime(int(position - startTime_));
}

void SessionManager::NewSession(Ref<AudioSource> source, const std::string& qcmId,
                                const std::string& contentUrl, const std::string& songName, float startTime) {
  if (!activeTracking) return;
  session_.emplace(qcmId, contentUrl, songName, source, startTime);
  startTime_ = startTime;
  if (activeDebug) {
    Log::Info("--NewSession qcmid : {} contenturl : {} songname : {} starttime : {}", qcmId, contentUrl,
              songName, startTime);
  }
}

void SessionManager::SessionStart() const {
  if (IsTracking()) session_->Start();
}

void SessionManager::SessionStop(const std::string& reason) const {
  if (IsTracking()) session_->Stop(reason);
}

void SessionManager::SessionPause(const std::string& reason) const {
  if (IsTracking()) session_->Pause(reason);
}

void SessionManager::SessionResume(const std::string& reason) const {
  if (IsTracking()) session_->Resume(reason);
}

void SessionManager::CounterTime(int seconds) {
  if (!IsTracking()) return;
  int& next = session_->ThresholdIndex;
  if (next < 0 || next >= std::ssize(thresholds) || seconds < thresholds[next]) return;
  // Advancing the index here reports each threshold once per session. After a jump to 40 seconds,
  // this call reports 15000 and the next one 30000.
  const int milliseconds = thresholds[next++] * 1000;
  if (activeDebug) Log::Info("--Log_ThresholdHit {}", milliseconds);
  AnalyticsUtils::Log_ThresholdHit(*session_, milliseconds);
}

REGISTER_COMPONENT(SessionManager);
