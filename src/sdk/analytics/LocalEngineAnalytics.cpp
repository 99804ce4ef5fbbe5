/*
 * Writes the engine's events to a journal. Record returns nothing, so a failed write is logged
 * through Report and the caller does not learn of it.
 */
#include "sdk/analytics/EngineAnalytics.h"
#include "sdk/analytics/EventJournal.h"

namespace {

class LocalEngineAnalytics final : public EngineAnalytics {
 public:
  void Record(const std::string& name, const EventParameters& parameters) override {
    EventJournal::Report(journal_.WriteEvent(name, parameters));
  }

 private:
  EventJournal journal_{kJournal};
};

}  // namespace

std::unique_ptr<EngineAnalytics> EngineAnalytics::MakeLocal() {
  return std::make_unique<LocalEngineAnalytics>();
}
