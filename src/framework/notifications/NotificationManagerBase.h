// Forwards the notification operations to the platform's backend.
#pragma once

#include "framework/notifications/NotificationForAndroid.h"
#include "framework/startup/Singletons.h"

namespace RUverevave::LocalPush {

// Owns one backend, created along with the object, and passes each operation to it unchanged.
// InitNotification should come before scheduling, because it registers the channel. The operations
// are virtual, so a derived manager can add conditions, as NotificationManager does for
// cancelling.
class NotificationManagerBase : public Internal::SingletonMono<NotificationManagerBase> {
 public:
  virtual void InitNotification() { notificationBase_->InitialLocalNotification(); }
  virtual void ScheduleNotification(const NotificationData& notification) {
    notificationBase_->ScheduleNotification(notification);
  }
  virtual void CancelAllNotification() { notificationBase_->CancelAllNotification(); }
  virtual bool GetNotificationContent() { return notificationBase_->GetNotificationContent(); }

 private:
  std::unique_ptr<NotificationBase> notificationBase_ = std::make_unique<NotificationForAndroid>();
};

}  // namespace RUverevave::LocalPush
