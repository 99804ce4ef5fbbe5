// Holds the current listening session, and reports when it passes each listening-time threshold.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "services/analytics/Session.h"

class SessionManager : public Component {
 public:
  bool activeTracking = true;
  bool activeDebug = true;
  /// Seconds, in increasing order.
  std::vector<int> thresholds{15, 30, 50};

  /// Null when the scene has none.
  static SessionManager* Instance() { return instance_.Get(); }

  void OnCreate() override;
  void OnFrame() override;

  void NewSession(Ref<AudioSource> source, const std::string& qcmId, const std::string& contentUrl,
                  const std::string& songName, float startTime);
  void SessionStart() const;
  void SessionStop(const std::string& reason) const;
  void SessionPause(const std::string& reason) const;
  void SessionResume(const std::string& reason) const;
  /// Reports at most one threshold.
  void CounterTime(int seconds);

 private:
  bool IsTracking() const { return activeTracking && session_; }

  static inline Ref<SessionManager> instance_;
  std::optional<Session> session_;
  float startTime_ = 0;
};
