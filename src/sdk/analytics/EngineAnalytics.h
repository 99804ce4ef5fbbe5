// The engine's own analytics, which are always ready.
#pragma once

#include <memory>

#include "sdk/analytics/EventParameter.h"

class EngineAnalytics {
 public:
  static constexpr const char* kJournal = "engine-events";

  static std::unique_ptr<EngineAnalytics> MakeLocal();
  virtual ~EngineAnalytics() = default;

  virtual void Record(const std::string& name, const EventParameters& parameters) = 0;
};
