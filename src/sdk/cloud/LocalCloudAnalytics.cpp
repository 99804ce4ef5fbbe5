/*
 * Reports the cloud service as available and writes what it is sent to one journal, where
 * properties and the start of collecting have lines of their own shape beside the events. Record
 * hands a failed write back to its caller; the methods that return nothing log it.
 */
#include "engine/core/Worker.h"
#include "sdk/analytics/EventJournal.h"
#include "sdk/cloud/CloudAnalytics.h"

namespace {

class LocalCloudAnalytics final : public CloudAnalytics {
 public:
  void CheckAvailability(std::function<void(CloudAvailability)> onChecked) override {
    // The callback is copied into the task, which may outlive this call.
    Worker::Run([onChecked] { onChecked(CloudAvailability::Available); });
  }
  void StartCollecting() override { EventJournal::Report(journal_.Write({{"collecting", true}})); }
  Result<> Record(const std::string& name, const EventParameters& parameters) override {
    return journal_.WriteEvent(name, parameters);
  }
  void SetProperty(const std::string& name, const std::string& value) override {
    EventJournal::Report(journal_.Write({{"property", name}, {"value", value}}));
  }

 private:
  EventJournal journal_{kJournal};
};

}  // namespace

std::unique_ptr<CloudAnalytics> CloudAnalytics::MakeLocal() {
  return std::make_unique<LocalCloudAnalytics>();
}
