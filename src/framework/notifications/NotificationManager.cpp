#include "framework/notifications/NotificationManager.h"

#include "engine/core/Time.h"
#include "engine/device/Device.h"

using namespace std::chrono;

namespace {

constexpr minutes kComeBackTime = 17h + 55min;
constexpr int kFirstComeBackDay = 3, kLastComeBackDay = 6;

/// The whole seconds until `daysLater` days after the next time the local clock shows `timeOfDay`.
int SecondsUntil(minutes timeOfDay, int daysLater) {
  const LocalTime now = Time::LocalNow();
  LocalTime next = floor<days>(now) + timeOfDay;
  if (next < now) next += days(1);
  return int(floor<seconds>(next + days(daysLater) - now).count());
}

}  // namespace

void NotificationManager::OnStart() {
  InitNotification();
  isInitDone_ = true;
  CancelAllNotification();
}

void NotificationManager::CancelAllNotification() {
  if (isInitDone_) NotificationManagerBase::CancelAllNotification();
}

void NotificationManager::Remind(int id, std::string text, int secondsFromNow) {
  ScheduleNotification({id, Device::Current().appName, std::move(text), "", secondsFromNow});
}

void NotificationManager::SetSchedulePushOpenGame() {
  if (!isInitDone_) return;
  CancelAllNotification();
  for (int day = kFirstComeBackDay; day <= kLastComeBackDay; ++day) {
    Remind(day, ContentPush(day), SecondsUntil(kComeBackTime, day));
  }
}

std::string NotificationManager::ContentPush(int day) {
  switch (day) {
    case 3: return "New songs are just out, try it now on Pulse Cutter 3D";
    case 4: return "Time to Slash some Beats with new songs";
    case 5: return "Everyone around you is ready to Rock, how about you?";
    default: return "You seem dropped behind, time to comeback!";
  }
}
