/*
 * Stands in for the attribution service: it keeps an install id in a text file, answers Start with
 * an organic install source, and journals the recorded events. The id is empty until Start has
 * read or made it.
 */
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/Host.h"
#include "engine/motion/Tween.h"
#include "sdk/analytics/Attribution.h"
#include "sdk/analytics/EventJournal.h"

namespace {

// No campaign leads here, so every installation is the player's own idea.
class LocalAttribution final : public Attribution, public Tracked {
 public:
  void SetDeveloperKey(const std::string& /*key*/) override {}

  void Start() override {
    const auto file = Device::Current().ServicesFolder() / "install-id.txt";
    // A readable file means that this is not the first launch. If a new id cannot be stored, it
    // still serves this run, but the next Start may count as a first launch again.
    const auto stored = ReadFile(file);
    installId_ = stored ? *stored : Host::NewGuid();
    if (!stored) EventJournal::Report(WriteFile(file, installId_));

    const JsonValue source = JsonValue::Object{{"source", "organic"}, {"firstLaunch", !stored}};
    // The delay lets Start return before listeners hear of the source, which is captured by copy
    // because the local is gone by then.
    DelayedCall(*this, 0, [this, source] { onInstallSource.Raise(source.Text()); });
  }

  Result<> Record(const std::string& name, const EventParameters& parameters) override {
    return journal_.WriteEvent(name, parameters);
  }
  std::string InstallId() const override { return installId_; }
  void WriteLog(std::string_view tag, std::string_view text) override {
    Log::Info("Attribution {}: {}", tag, text);
  }

 private:
  EventJournal journal_{kJournal};
  std::string installId_;
};

}  // namespace

std::unique_ptr<Attribution> Attribution::MakeLocal() { return std::make_unique<LocalAttribution>(); }
