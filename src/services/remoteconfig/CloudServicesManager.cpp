/*
 * Switches on the enabled cloud modules and brings fetched configuration values to the game. Init
 * asks for availability, and on success InitializeCloud starts analytics, the message topic and
 * the first fetch. The outcome passes from FetchRemoteComplete to HandleFetchResult on the main
 * thread, which sees to it that onRemoteConfigFetchComplete is raised. Callbacks given to the
 * services go through gate_, as do the actions queued for the main thread. OnCreate must run
 * before any call that uses a service, as it sets the pointers.
 */
#include "services/remoteconfig/CloudServicesManager.h"

#include <algorithm>

#include "engine/core/CalendarText.h"
#include "engine/core/Log.h"
#include "framework/startup/GameInitialManager.h"
#include "framework/utils/Development.h"
#include "framework/utils/DoOnMainThread.h"
#include "sdk/Sdk.h"

namespace {

constexpr const char* kServiceName = "Cloud";

// Kept apart from the manager, so that RemoteConfigHandler can connect to them without asking for
// a manager.
struct CloudEvents {
  Event<bool> dependencyChecked, fetchEnded;
};

bool CanShowLog() {
  // Without a GameInitialManager logging is allowed; the check comes first so that Instance() is
  // not called in that case.
  return !GameInitialManager::IsInstanceValid() || GameInitialManager::Instance()->IsCanShowLog();
}

}  // namespace

Event<bool>& CloudServicesManager::onCheckCloudDependencyFinish() {
  return PerRun<CloudEvents>().dependencyChecked;
}

Event<bool>& CloudServicesManager::onRemoteConfigFetchComplete() { return PerRun<CloudEvents>().fetchEnded; }

CloudServicesManager* CloudServicesManager::IfAnalyticsReady() {
  CloudServicesManager* manager = singletons::Slot<CloudServicesManager>::Find();
  return manager && manager->IsCloudAnalyticInitSuccess() ? manager : nullptr;
}

void CloudServicesManager::OnCreate() {
  analytics_ = &Sdk::Get<CloudAnalytics>();
  messaging_ = &Sdk::Get<CloudMessaging>();
  remoteConfig_ = &Sdk::Get<RemoteConfig>();
}

void CloudServicesManager::OnEnable() {
  messaging_->RegisterAutomatically();
  messaging_->onMessage.Connect(*this, &CloudServicesManager::OnMessageReceived);
  messaging_->onToken.Connect(*this, &CloudServicesManager::OnTokenReceived);
}

// Undoes the connections of OnEnable, so that enabling again does not handle a message twice.
void CloudServicesManager::OnDisable() {
  messaging_->onMessage.Disconnect(*this);
  messaging_->onToken.Disconnect(*this);
}

void CloudServicesManager::Init() {
  // Any status but Available is only logged: no module starts and onCheckCloudDependencyFinish is
  // not raised, so a listener must not count on an answer.
  analytics_->CheckAvailability(gate_.Guard([this](CloudAvailability status) {
    dependencyStatus_ = status;
    if (status == CloudAvailability::Available) return InitializeCloud();
    Log::Error("Could not resolve all {} dependencies: {}", kServiceName, EnumName(status));
  }));
}

void CloudServicesManager::InitializeCloud() {
  Log::Info("InitializeCloud");
  EnableAnalyticModule();
  EnableCloudMessageModule();
  EnableRemoteConfigModule();
  // Queued because this runs in the availability callback, on the worker. It tells that the
  // enabled modules were started, not that fetched values have arrived.
  QueueOnMainThread([] { onCheckCloudDependencyFinish().Raise(true); });
}

void CloudServicesManager::EnableAnalyticModule() {
  if (!enableCloudAnalytic) return;
  analytics_->StartCollecting();
  // Set last, as IfAnalyticsReady hands the manager out as soon as this is true.
  isCloudAnalyticInitSuccess_ = true;
}

void CloudServicesManager::EnableCloudMessageModule() {
  if (!enableCloudMessage) return;
  messaging_->Subscribe(topic);
  Development::Log("Cloud messaging initialized");
}

void CloudServicesManager::EnableRemoteConfigModule() {
  if (!enableCloudRemoteConfig) return;
  FetchRemoteDataData(false);
  Development::Log("RemoteConfig configured and ready!");
}

void CloudServicesManager::FetchRemoteDataData(bool /*isTest*/) {
  Development::Log("RemoteConfig Fetching data...");
  // The double keeps fractions of an hour: 0.5 means 30 minutes, which a whole number of hours
  // could not hold.
  const std::chrono::duration<double, std::chrono::hours::period> cacheAge(remoteConfigFetchTimeExpire);
  remoteConfig_->Fetch(remoteConfigAddress, cacheAge,
                       gate_.Guard([this](FetchOutcome outcome) { FetchRemoteComplete(outcome); }));
}

void CloudServicesManager::FetchRemoteComplete(FetchOutcome outcome) {
  if (outcome == FetchOutcome::Cancelled) Log::Info("RemoteConfig Fetch canceled.");
  if (outcome == FetchOutcome::Failed) Log::Info("RemoteConfig Fetch encountered an error.");
  // Cancelled and Failed both become hasFailed = true; what sets them apart stays in the log lines
  // above.
  QueueOnMainThread([this, outcome] { HandleFetchResult(outcome != FetchOutcome::Completed); });
}

void CloudServicesManager::HandleFetchResult(bool hasFailed) {
  if (hasFailed) {
    if (CanShowLog()) Development::Log("RemoteConfig Fetch failed.");
    return onRemoteConfigFetchComplete().Raise(false);
  }

  Development::Log("RemoteConfig Fetch completed.");
  const FetchInfo info = remoteConfig_->LastFetch();
  switch (info.status) {
    case FetchInfo::Status::Pending: Development::Log("RemoteConfig Latest Fetch call still pending."); break;
    case FetchInfo::Status::Throttled:
      Development::Log("RemoteConfig Fetch throttled until " + FormatTime(info.throttledUntil));
      break;
    case FetchInfo::Status::Failure: Development::Log("RemoteConfig Fetch failed for unknown reason"); break;
    case FetchInfo::Status::Success:
      // The time is copied into the lambda because info may be gone by the time activation
      // finishes.
      const auto announce = [time = FormatTime(info.fetchTime)] {
        Development::Log(
            fmt::format("RemoteConfig Remote data loaded and ready (last fetch time {0}).", time));
        onRemoteConfigFetchComplete().Raise(true);
      };
      // The event waits for activation, since RemoteConfigHandler reads the values as soon as it
      // is raised. Returning here keeps the raise below the switch from announcing the same fetch
      // twice.
      return remoteConfig_->Activate(gate_.Guard([this, announce] { QueueOnMainThread(announce); }));
  }
  onRemoteConfigFetchComplete().Raise(true);
}

void CloudServicesManager::QueueOnMainThread(std::function<void()> action) {
  Quendral::Utils::DoOnMainThread::QueueOnMainThread(gate_.Guard(std::move(action)));
}

int CloudServicesManager::GetIntValueRemoteConfig(const std::string& name, int fallbackValue) const {
  // The fallback is used only when Integer gives no value, so a stored 0 is returned as 0.
  return int(remoteConfig_->Integer(name).value_or(fallbackValue));
}

float CloudServicesManager::GetFloatValueRemoteConfig(const std::string& name, float fallbackValue) const {
  return float(remoteConfig_->Number(name).value_or(fallbackValue));
}

std::string CloudServicesManager::GetStringValueRemoteConfig(const std::string& name,
                                                             const std::string& fallbackValue) const {
  // One copy serves both lookups. A value that exists but is empty is returned as it is; the
  // fallback is for missing names only.
  const RemoteConfig::Values values = remoteConfig_->All();
  return values.contains(name) ? values.at(name) : fallbackValue;
}

bool CloudServicesManager::GetBoolValueRemoteConfig(const std::string& name, bool fallbackValue) const {
  return remoteConfig_->Switch(name).value_or(fallbackValue);
}

void CloudServicesManager::DisplayAllKeys() const {
  Development::Log("RemoteConfig Current Keys:");
  for (const auto& [key, value] : remoteConfig_->All()) {
    // Logs the names only, not the values.
    Development::Log(fmt::format("{} Remotes Key:{}", kServiceName, key));
  }
}

void CloudServicesManager::LogEvent(const std::string& eventName, const EventParameters& parameters) {
  const auto sent = analytics_->Record(eventName, parameters);
  // A failed Record is logged and not passed on, so the caller does not learn of it.
  if (!sent) Log::Error("{} LogEvent Exception:{}", kServiceName, sent.Error());
}

void CloudServicesManager::LogEvent(const std::string& eventName, const EventData& eventData) {
  EventParameters parameters = eventData.TypedParameters();
  // Parameter names follow the same rule as the event name: "level-1 time" becomes "level_1_time".
  // The change is made on a copy, so eventData keeps its own names.
  for (EventParameter& parameter : parameters) parameter.name = ValidateCloudName(parameter.name);
  LogEvent(ValidateCloudName(eventName), parameters);
}

void CloudServicesManager::SetUserProperty(const std::optional<std::string>& key,
                                           const std::optional<std::string>& value) {
  // Null means not given; an empty text passes this check and is sent.
  if (!key || !value) return Log::Error("{} SetUserProperty Key or Value null!", kServiceName);
  analytics_->SetProperty(*key, *value);
}

std::string CloudServicesManager::ValidateCloudName(std::string name) {
  std::ranges::replace(name, ' ', '_');
  std::ranges::replace(name, '-', '_');
  return name;
}

void CloudServicesManager::OnMessageReceived(const CloudMessage& message) {
  if (message.notification) {
    Log::Info("title: {}", message.notification->title);
    Log::Info("body: {}", message.notification->body);
  }
  if (!message.sender.empty()) Log::Info("from: {}", message.sender);
  if (message.link) Log::Info("link: {}", *message.link);
  if (!message.data.empty()) Log::Info("data:");
  for (const auto& [key, value] : message.data) Log::Info("  {}: {}", key, value);
}

void CloudServicesManager::OnTokenReceived(const std::string& /*token*/) {
  // The token's value is kept out of the log.
  Log::Info("A registration token was received");
}

REGISTER_COMPONENT(CloudServicesManager);
