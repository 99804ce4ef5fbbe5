// Keeps the schedule in services/notifications.json. Nothing shows it, so none ever opens the game.
#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "sdk/device/NotificationScheduler.h"

namespace {

using Document = nlohmann::ordered_json;

std::string CalendarText(LocalTime time) {
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}", fmt::gmtime(seconds));
}

class LocalNotificationScheduler final : public NotificationScheduler {
 public:
  void RegisterChannel(const NotificationChannel& channel) override {
    channels_[channel.id] = {
        {"name", channel.name}, {"description", channel.description}, {"importance", channel.importance}};
  }

  void Schedule(const ScheduledNotification& notification) override {
    scheduled_.push_back({{"channel", notification.channel},
                          {"title", notification.title},
                          {"text", notification.text},
                          {"data", notification.data},
                          {"fireTime", CalendarText(notification.fireTime)}});
    Store();
  }

  void CancelAll() override {
    scheduled_.clear();
    Store();
  }

  bool WasOpenedFromNotification() override { return false; }

 private:
  void Store() const {
    const Document document{{"channels", channels_}, {"scheduled", scheduled_}};
    const auto written = WriteFile(Device::Current().ServicesFolder() / "notifications.json",
                                   document.dump(2, ' ', false, Document::error_handler_t::replace));
    if (!written) Log::Warning("The notification schedule was not stored: {}", written.Error());
  }

  Document channels_ = Document::object();
  Document scheduled_ = Document::array();
};

}  // namespace

std::unique_ptr<NotificationScheduler> NotificationScheduler::MakeLocal() {
  return std::make_unique<LocalNotificationScheduler>();
}
