// Notifications on the phone's scheduler, all on one channel.
#pragma once

#include "framework/notifications/NotificationBase.h"

namespace RUverevave::LocalPush {

class NotificationForAndroid final : public NotificationBase {
 public:
  void InitialLocalNotification() override;
  void ScheduleNotification(const NotificationData& notification) override;
  void CancelAllNotification() override;
  bool GetNotificationContent() override;
};

}  // namespace RUverevave::LocalPush
