// What the notification manager needs of a platform.
#pragma once

#include <string>

namespace RUverevave::LocalPush {

struct NotificationData {
  int notification_id = 0;
  std::string title, content, data;
  /// Seconds from now.
  int timeToSchedule = 0;
};

class NotificationBase {
 public:
  virtual ~NotificationBase() = default;

  virtual void InitialLocalNotification() = 0;
  virtual void ScheduleNotification(const NotificationData& notification) = 0;
  virtual void CancelAllNotification() = 0;
  /// Whether the application was opened from a notification.
  virtual bool GetNotificationContent() = 0;
};

}  // namespace RUverevave::LocalPush
