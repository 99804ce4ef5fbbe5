/*
 * Maps the notification operations onto the SDK's scheduler. InitialLocalNotification registers
 * the channel that ScheduleNotification names in its requests, so it has to run first.
 */
#include "framework/notifications/NotificationForAndroid.h"

#include "engine/core/Time.h"
#include "sdk/Sdk.h"
#include "sdk/device/NotificationScheduler.h"

namespace RUverevave::LocalPush {
namespace {

constexpr const char* kChannelId = "qnd_channel_id";

NotificationScheduler& Scheduler() { return Sdk::Get<NotificationScheduler>(); }

}  // namespace

void NotificationForAndroid::InitialLocalNotification() {
  Scheduler().RegisterChannel(
      {kChannelId, "Qnd Channel", "Qnd notifications", NotificationChannel::kHighImportance});
}

void NotificationForAndroid::ScheduleNotification(const NotificationData& notification) {
  // Turns the relative delay into a moment on the local clock: 90 seconds requested at 10:00:00
  // give 10:01:30.
  const LocalTime fireTime = Time::LocalNow() + std::chrono::seconds(notification.timeToSchedule);
  Scheduler().Schedule({kChannelId, notification.title, notification.content, notification.data, fireTime});
}

void NotificationForAndroid::CancelAllNotification() { Scheduler().CancelAll(); }

bool NotificationForAndroid::GetNotificationContent() { return Scheduler().WasOpenedFromNotification(); }

}  // namespace RUverevave::LocalPush
