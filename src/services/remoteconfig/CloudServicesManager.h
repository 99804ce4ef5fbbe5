// The game's one door to the cloud service: analytics, push messages and the remote configuration. The
// service works on a worker thread, but both events are raised on the main thread.
#pragma once

#include <atomic>

#include "engine/core/Worker.h"
#include "framework/Singletons.h"
#include "sdk/cloud/CloudAnalytics.h"
#include "sdk/cloud/CloudMessaging.h"
#include "sdk/cloud/RemoteConfig.h"
#include "services/analytics/EventData.h"

class CloudServicesManager : public Quendral::Utils::SingletonMono<CloudServicesManager> {
 public:
  // Set before Init.
  bool enableCloudMessage = false, enableCloudRemoteConfig = false, enableCloudAnalytic = false;
  /// Hours for which fetched values count as fresh.
  float remoteConfigFetchTimeExpire = 0;
  std::string remoteConfigAddress = RemoteConfig::kLocalAddress;
  std::string topic = "TestTopic";

  /// Raised with true once the modules are on; never with false.
  static Event<bool>& onCheckCloudDependencyFinish();
  /// Raised once for each fetch; after a successful one, when its values are active.
  static Event<bool>& onRemoteConfigFetchComplete();
  /// The scene's manager if its analytics are ready, also while the application quits; else null.
  static CloudServicesManager* IfAnalyticsReady();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Init();
  void InitializeCloud();
  void EnableAnalyticModule();
  void EnableCloudMessageModule();
  void EnableRemoteConfigModule();
  bool IsCloudAnalyticInitSuccess() const { return isCloudAnalyticInitSuccess_; }

  void FetchRemoteDataData(bool isTest);
  void FetchRemoteComplete(FetchOutcome outcome);
  int GetIntValueRemoteConfig(const std::string& name, int fallbackValue) const;
  float GetFloatValueRemoteConfig(const std::string& name, float fallbackValue) const;
  std::string GetStringValueRemoteConfig(const std::string& name, const std::string& fallbackValue) const;
  bool GetBoolValueRemoteConfig(const std::string& name, bool fallbackValue) const;
  void DisplayAllKeys() const;

  void LogEvent(const std::string& eventName, const EventParameters& parameters = {});
  void LogEvent(const std::string& eventName, const EventData& eventData);
  void SetUserProperty(const std::optional<std::string>& key, const std::optional<std::string>& value);
  /// Turns blanks and hyphens into underscores.
  static std::string ValidateCloudName(std::string name);

  virtual void OnMessageReceived(const CloudMessage& message);
  virtual void OnTokenReceived(const std::string& token);

 private:
  void HandleFetchResult(bool hasFailed);
  void QueueOnMainThread(std::function<void()> action);

  // Taken on the main thread, for the worker's use.
  CloudAnalytics* analytics_ = nullptr;
  CloudMessaging* messaging_ = nullptr;
  RemoteConfig* remoteConfig_ = nullptr;

  std::atomic<bool> isCloudAnalyticInitSuccess_ = false;
  std::atomic<CloudAvailability> dependencyStatus_ = CloudAvailability::UnavailableOther;
  WorkerGate gate_;
};
