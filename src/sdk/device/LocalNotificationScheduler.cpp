// Keeps the schedule in services/notifications.json. Nothing shows it, so none ever opens the game.
#include "engine/core/CalendarText.h"
#include "engine/core/JsonValue.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "sdk/device/NotificationScheduler.h"

namespace {

// Holds the whole schedule in memory and rewrites the file at each change of it. The file is not
// read back here, so a new scheduler starts with no channels and no notifications.
class LocalNotificationScheduler final : public NotificationScheduler {
 public:
  void RegisterChannel(const NotificationChannel& channel) override {
    // This alone does not write the file; the channel gets there with the next Schedule or
    // CancelAll.
    channels_.Set(channel.id, JsonValue::Object{{"name", channel.name},
                                                {"description", channel.description},
                                                {"importance", channel.importance}});
  }

  void Schedule(const ScheduledNotification& notification) override {
    // Entries are appended without a comparison, so scheduling the same notification twice keeps
    // two. The time goes in as text, as JSON has no type for it.
    scheduled_.emplace_back(JsonValue::Object{{"channel", notification.channel},
                                              {"title", notification.title},
                                              {"text", notification.text},
                                              {"data", notification.data},
                                              {"fireTime", FormatTime(notification.fireTime)}});
    Store();
  }

  void CancelAll() override {
    // Only the notifications go. The channels stay registered and are written again beside the
    // empty list.
    scheduled_.clear();
    Store();
  }

  bool WasOpenedFromNotification() override { return false; }

 private:
  void Store() const {
    const JsonValue document = JsonValue::Object{{"channels", channels_}, {"scheduled", scheduled_}};
    const auto written = WriteFile(Device::Current().ServicesFolder() / "notifications.json",
                                   document.Text(JsonLayout::Indented));
    // A failure is only logged. The lists in memory are unharmed, so the next change writes them
    // in full.
    if (!written) Log::Warning("The notification schedule was not stored: {}", written.Error());
  }

  JsonValue channels_;
  JsonValue::Array scheduled_;
};

}  // namespace

std::unique_ptr<NotificationScheduler> NotificationScheduler::MakeLocal() {
  return std::make_unique<LocalNotificationScheduler>();
}
