// The reminders that call an absent player back. Each schedule replaces the one before it.
#pragma once

#include "framework/notifications/NotificationManagerBase.h"

class NotificationManager : public RUverevave::LocalPush::NotificationManagerBase {
 public:
  static NotificationManager* instance() {
    return static_cast<NotificationManager*>(NotificationManagerBase::instance());
  }

  /// Four reminders, three to six days ahead.
  void SetSchedulePushOpenGame();
  static std::string ContentPush(int day);
  /// Two song suggestions a day, for three days.
  void SetSchedulePushSong();
  /// Names the first song not yet played, or else any played one.
  static std::string GetSongToPushNotify();

  /// Does nothing before the start, and neither do the schedules.
  void CancelAllNotification() override;
  void OnStart() override;

 private:
  void Remind(int id, std::string text, int secondsFromNow);

  bool isInitDone_ = false;
};
