/*
 * Turns one event into calls to one or more back ends. LogEvent checks the enable switch, prints
 * the event, looks up the route for its module and calls the back ends in turn; Send does the same
 * for code that has no router at hand. Each back end converts the data to the form its service
 * takes, and the cloud, social and attribution ones first check that the service can take it. A
 * direct call to a back end skips both the switch and the log. StoreFailedEvent fills separate
 * queues, which LogEvent does not look at.
 */
#include "services/analytics/AnalyticService.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "framework/startup/GameInitialManager.h"
#include "sdk/Sdk.h"
#include "sdk/analytics/Attribution.h"
#include "sdk/analytics/EngineAnalytics.h"
#include "sdk/analytics/SocialEvents.h"
#include "services/analytics/AnalyticsEventConst.h"
#include "services/remoteconfig/CloudServicesManager.h"

namespace {

using BackEnd = void (AnalyticService::*)(const std::string&, const EventData&);

// Pointers to member functions, so a route is plain data and LogEvent needs no branch per service.
// All back ends must therefore keep the same signature.
constexpr BackEnd kEngine = &AnalyticService::EngineLogEvent, kCloud = &AnalyticService::CloudLogEvent,
                  kSocial = &AnalyticService::SocialLogEvent,
                  kAttribution = &AnalyticService::AttributionLogEvent;

// SOCIAL and ENGINE_SOCIAL do not go where their names say.
std::vector<BackEnd> RouteOf(ANALYTIC_MODULE type) {
  using enum ANALYTIC_MODULE;
  switch (type) {
    case ENGINE: return {kEngine};
    case CLOUD:
    case CLOUD_SECONDARY: return {kCloud};
    case ATTRIBUTION: return {kAttribution};
    case ENGINE_CLOUD: return {kEngine, kCloud};
    case ENGINE_ATTRIBUTION: return {kEngine, kAttribution};
    case ENGINE_SOCIAL: return {kSocial};
    case ENGINE_CLOUD_ATTRIBUTION: return {kEngine, kCloud, kAttribution};
    case ENGINE_ATTRIBUTION_SOCIAL: return {kEngine, kSocial, kAttribution};
    case ENGINE_SOCIAL_CLOUD:
    case ALL_EXCLUDE_ATTRIBUTION: return {kEngine, kSocial, kCloud};
    case CLOUD_ATTRIBUTION: return {kCloud, kAttribution};
    // ALL, SOCIAL and SECONDARY end up here, and so would a new enumerator without a case of its
    // own: its events would go to all four services.
    default: return {kEngine, kCloud, kSocial, kAttribution};
  }
}

}  // namespace

void AnalyticService::Send(const std::string& eventName, const EventData& eventData, ANALYTIC_MODULE type) {
  if (AnalyticService* router = instance()) router->LogEvent(eventName, eventData, type);
}

void AnalyticService::LogEvent(const std::string& customEventName, const EventData& eventData,
                               ANALYTIC_MODULE type) {
  // Comes before the log, so a disabled router prints nothing either.
  if (!isEnableAnalytics) return;
  if (isShowDebugLog) {
    Log::Info("==========  Event name:    {}  ==========\n{}", customEventName, Dictionary_ToLog(eventData));
  }
  // The back ends run in the order the route lists them. They return nothing, so a service that
  // drops the event does not keep the next one from getting it.
  for (const BackEnd send : RouteOf(type)) (this->*send)(customEventName, eventData);
}

void AnalyticService::OnAnalyticLogEvent(const Quendral::Utils::CustomEvent& obj) {
  LogEvent(obj.eventName, obj.eventParams, ANALYTIC_MODULE::CLOUD);
}

// Goes directly to the cloud service, so isEnableAnalytics has no effect here. A property without
// a value is passed on as an empty optional, not skipped.
void AnalyticService::SetUserProperties(const UserProperties& properties) {
  for (const auto& [key, value] : properties) CloudServicesManager::Instance()->SetUserProperty(key, value);
}

void AnalyticService::LogZavoServices() {
  const GameInitialManager* startUp = GameInitialManager::instance();
  if (!startUp) return;
  const auto* settings = startUp->InitSettingData();
  const std::string& appIdentifier = Device::Current().appIdentifier;
  // Sent with the default module, so this report goes to the cloud service alone.
  Send(AnalyticsEventConst::ZAVO_SERVICE_IDS,
       {{"bundleID", appIdentifier},
        {"appsflyerID", appIdentifier},
        {"admobID", "not_implemented"},
        {EventParameter::kAdNetworkKey, settings ? settings->ad_network_android_key : ""},
        {"facebookID", Sdk::Get<SocialEvents>().AppId()}});
}

void AnalyticService::EngineLogEvent(const std::string& eventName, const EventData& eventData) {
  // Numbers stay numbers on this way, while the attribution service gets every value as text.
  Sdk::Get<EngineAnalytics>().Record(eventName, eventData.TypedParameters());
}

void AnalyticService::CloudLogEvent(const std::string& eventName, const EventData& eventData) {
  if (auto* cloud = CloudServicesManager::IfAnalyticsReady()) cloud->LogEvent(eventName, eventData);
}

void AnalyticService::SocialLogEvent(const std::string& eventName, const EventData& /*eventData*/) {
  // This service gets the name and a fixed value of 1.0; the event's parameters do not reach it.
  if (auto& social = Sdk::Get<SocialEvents>(); social.IsStarted()) social.Record(eventName, 1.0);
}

void AnalyticService::AttributionLogEvent(const std::string& eventName, const EventData& para) {
  if (!isInitAttributionSuccess_) return;
  // The list is a member reused from call to call. This step empties it before filling it, so no
  // parameter of the previous event is left in it.
  para.WriteTextParameters(paraConvert_);
  // Applies to absent data, not to data whose values are all missing. It has to follow the
  // conversion, which would otherwise clear the pair again.
  if (para.IsAbsent()) paraConvert_.push_back({"test", "test"});
  if (const auto sent = Sdk::Get<Attribution>().Record(eventName, paraConvert_); !sent)
    Log::Error(sent.Error());
}

void AnalyticService::StoreFailedEvent(AnalycticEventData data) {
  // Matches the exact module, not the route: an event stored as CLOUD is queued, but one stored as
  // ENGINE_CLOUD or CLOUD_SECONDARY is discarded.
  switch (data.type) {
    case ANALYTIC_MODULE::CLOUD: return cloudEventQueue_.push(std::move(data));
    case ANALYTIC_MODULE::ATTRIBUTION: return attributionEventQueue_.push(std::move(data));
    case ANALYTIC_MODULE::SOCIAL: return socialEventQueue_.push(std::move(data));
    default: return;
  }
}

void AnalyticService::ReSendEventFailedCloudEventQueue() {
  // An event leaves the queue after one attempt, whether or not the cloud service was ready for
  // it. The pop comes after the call because front() is still being read there.
  for (; !cloudEventQueue_.empty(); cloudEventQueue_.pop()) {
    CloudLogEvent(cloudEventQueue_.front().eventName, cloudEventQueue_.front().eventData);
  }
}

std::string AnalyticService::ValidateCloudName(std::string name) {
  return CloudServicesManager::ValidateCloudName(std::move(name));
}

std::string AnalyticService::Dictionary_ToLog(const EventData& eventData) {
  if (eventData.IsAbsent()) return "empty";
  std::string dump = "{\n";
  for (const auto& [key, value] : eventData.Entries()) {
    // A missing value prints as null, which keeps it apart from an empty text.
    std::string text = value.IsMissing() ? "null" : value.Text();
    // Keeps the ad network key out of the log, for instance when LogZavoServices sends it; its
    // name is still printed.
    if (key == EventParameter::kAdNetworkKey) text.clear();
    // Pads names to 40 columns and values to 60, so bundleID, with 8 characters, is followed by 32
    // spaces. Longer texts are not cut.
    dump += fmt::format("    {{ {:<40},  {:<60} }},\n", key, text);
  }
  return dump + "}";
}

REGISTER_COMPONENT(AnalyticService);
