// Routes analytics events to the engine's analytics, the cloud service, the social network and the
// attribution service. One that is not ready drops the event. Main thread only.
#pragma once

#include <queue>

#include "framework/Singletons.h"
#include "sdk/analytics/EventParameter.h"
#include "services/analytics/CustomEvent.h"

enum class ANALYTIC_MODULE {
  ALL,
  ENGINE,
  CLOUD,
  ATTRIBUTION,
  SOCIAL,
  CLOUD_SECONDARY,
  SECONDARY,
  ENGINE_CLOUD,
  ENGINE_ATTRIBUTION,
  ENGINE_SOCIAL,
  ENGINE_CLOUD_ATTRIBUTION,
  ENGINE_ATTRIBUTION_SOCIAL,
  ENGINE_SOCIAL_CLOUD,
  ALL_EXCLUDE_ATTRIBUTION,
  CLOUD_ATTRIBUTION,
};

class AnalyticService : public Quendral::Utils::SingletonMono<AnalyticService> {
 public:
  struct AnalycticEventData {
    std::string eventName;
    EventData eventData;
    ANALYTIC_MODULE type;
  };
  using UserProperties = std::vector<std::pair<std::string, std::optional<std::string>>>;

  bool isShowDebugLog = true;
  bool isEnableAnalytics = true;

  /// LogEvent on the router, or nothing while the application quits.
  static void Send(const std::string& eventName, const EventData& eventData = nullptr,
                   ANALYTIC_MODULE type = ANALYTIC_MODULE::CLOUD);

  void LogEvent(const std::string& customEventName, const EventData& eventData, ANALYTIC_MODULE type);
  void OnAnalyticLogEvent(const Quendral::Utils::CustomEvent& obj);
  void SetUserProperties(const UserProperties& properties);
  /// Reports the identifiers under which this build is known to the services.
  static void LogZavoServices();

  void EngineLogEvent(const std::string& eventName, const EventData& eventData);
  void CloudLogEvent(const std::string& eventName, const EventData& eventData);
  void SocialLogEvent(const std::string& eventName, const EventData& eventData);
  void AttributionLogEvent(const std::string& eventName, const EventData& para);

  bool IsInitAttributionSuccess() const { return isInitAttributionSuccess_; }
  void SetInitAttributionSuccess(bool started) { isInitAttributionSuccess_ = started; }
  void SetShowDebugLog() {}

  void StoreFailedEvent(AnalycticEventData data);
  void ReSendEventFailedCloudEventQueue();
  /// Discards the events.
  void ReSendEventFailedAttributionEventQueue() { attributionEventQueue_ = {}; }

  static std::string ValidateCloudName(std::string name);
  static std::string Dictionary_ToLog(const EventData& eventData);

 private:
  bool isInitAttributionSuccess_ = false;
  EventParameters paraConvert_;
  std::queue<AnalycticEventData> cloudEventQueue_, socialEventQueue_, attributionEventQueue_;
};
