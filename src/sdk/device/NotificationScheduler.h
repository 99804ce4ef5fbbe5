// The device's schedule of local notifications, which outlasts the application.
#pragma once

#include <memory>
#include <string>

#include "engine/core/TimeSource.h"

struct NotificationChannel {
  static constexpr int kHighImportance = 4;

  std::string id, name, description;
  int importance = 0;
};

struct ScheduledNotification {
  // The local scheduler does not check that `channel` was registered.
  std::string channel, title, text, data;
  LocalTime fireTime;
};

class NotificationScheduler {
 public:
  static std::unique_ptr<NotificationScheduler> MakeLocal();
  virtual ~NotificationScheduler() = default;

  // Registering need not reach the stored schedule by itself: the local scheduler writes channels
  // with the next change of the notifications.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const ScheduledNotification& notification) = 0;
  // Ends the notifications; the local scheduler keeps the channels.
  virtual void CancelAll() = 0;
  virtual bool WasOpenedFromNotification() = 0;
};
