/*
 * Journals social events, each with an empty set of parameters and its sum as an extra member.
 */
#include "engine/device/Device.h"
#include "sdk/analytics/EventJournal.h"
#include "sdk/analytics/SocialEvents.h"

namespace {

class LocalSocialEvents final : public SocialEvents {
 public:
  // Sets only the flag that IsStarted returns. Record does not look at it, so events from before
  // the start are journalled too.
  void Start() override { isStarted_ = true; }
  bool IsStarted() const override { return isStarted_; }
  std::string AppId() const override { return "local." + Device::Current().appIdentifier; }
  void Record(const std::string& name, double valueToSum) override {
    EventJournal::Report(journal_.WriteEvent(name, {}, {{"valueToSum", valueToSum}}));
  }

 private:
  EventJournal journal_{kJournal};
  bool isStarted_ = false;
};

}  // namespace

std::unique_ptr<SocialEvents> SocialEvents::MakeLocal() { return std::make_unique<LocalSocialEvents>(); }
