// The cloud service's analytics, and its check that it can run at all. Any thread may call.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Result.h"
#include "sdk/analytics/EventParameter.h"

enum class CloudAvailability { Available, Disabled, Outdated, UnavailableOther };

class CloudAnalytics {
 public:
  static constexpr const char* kJournal = "cloud-events";

  static std::unique_ptr<CloudAnalytics> MakeLocal();
  virtual ~CloudAnalytics() = default;

  /// Answers on a worker thread.
  virtual void CheckAvailability(std::function<void(CloudAvailability)> onChecked) = 0;
  virtual void StartCollecting() = 0;
  virtual Result<> Record(const std::string& name, const EventParameters& parameters) = 0;
  virtual void SetProperty(const std::string& name, const std::string& value) = 0;
};
