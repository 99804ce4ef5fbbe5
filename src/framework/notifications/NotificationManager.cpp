/*
 * Schedules two alternative sets of local reminders: comeback texts, or song suggestions. Either
 * one first cancels what is pending, then turns a time of day and a number of days into a delay
 * and hands it to Remind. Nothing is scheduled until OnStart has initialised the backend, which
 * also clears the reminders of earlier runs.
 */
#include "framework/notifications/NotificationManager.h"

#include "catalogue/tables/SongDataCollection.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "framework/config/ConfigManagerBase.h"
#include "framework/startup/GSystem.h"

using namespace std::chrono;

namespace {

constexpr minutes kComeBackTime = 17h + 55min;
// The day serves as the delay, as the notification id and as the key to the text in ContentPush.
constexpr int kFirstComeBackDay = 3, kLastComeBackDay = 6;
constexpr int kSuggestionDays = 3;

/// The whole seconds until `daysLater` days after the next time the local clock shows `timeOfDay`.
int SecondsUntil(minutes timeOfDay, int daysLater) {
  const LocalTime now = Time::LocalNow();
  LocalTime next = floor<days>(now) + timeOfDay;
  // At 20:00 today's 17:55 has passed, so counting starts from tomorrow's: with `daysLater` 3 the
  // result is 3 days, 21 hours and 55 minutes, or 338100 seconds.
  if (next < now) next += days(1);
  return int(floor<seconds>(next + days(daysLater) - now).count());
}

std::optional<std::string> NameOfSongToSuggest() {
  const auto* tables = RUverevave::Config::ConfigManagerBase::instance();
  const auto songs = tables ? tables->GetConfig<SongDataCollection>() : nullptr;
  if (!songs) return std::nullopt;
  const UserData& profile = *GSystem::instance()->userData;
  for (const auto& song : *songs) {
    // Follows the table's order, so while an unplayed song exists all six suggestions of one
    // schedule name the same one.
    if (!profile.IsSongPlayed(song->ID)) return song->songName;
  }
  const auto& played = profile.listSongPlayed;
  // Reached when the table holds no unplayed song; the random pick below needs at least one entry.
  if (played.empty()) return std::nullopt;
  return songs->GetSongNameByID(played[Random::Int(0, int(played.size()))]);
}

}  // namespace

void NotificationManager::OnStart() {
  InitNotification();
  // Has to precede the cancellation, which does nothing while the flag is false.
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
    // Day 6 of the comeback schedule ends up here.
    default: return "You seem dropped behind, time to comeback!";
  }
}

void NotificationManager::SetSchedulePushSong() {
  if (!isInitDone_) return;
  CancelAllNotification();
  for (int day = 0; day < kSuggestionDays; ++day) {
    const int untilMorning = SecondsUntil(11h, day);
    // Mornings get the even ids 0, 2 and 4, evenings the odd ids 1, 3 and 5.
    Remind(2 * day, GetSongToPushNotify(), untilMorning);
    Log::Info("Notification 11am {}", untilMorning);

    const int untilEvening = SecondsUntil(18h, day);
    // Kept for the log, since a second call could pick another song at random.
    const std::string text = GetSongToPushNotify();
    Remind(2 * day + 1, text, untilEvening);
    Log::Info("Notification 6pm {} {}", untilEvening, text);
  }
}

std::string NotificationManager::GetSongToPushNotify() {
  return "Let's relax with " + NameOfSongToSuggest().value_or("Vantrue");
}

REGISTER_COMPONENT(NotificationManager);
