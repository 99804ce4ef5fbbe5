/*
 * Checks which reminders are scheduled when the game is paused or quits, which song a suggestion
 * names, and what the vibration switch holds back. The tests set the virtual calendar first,
 * because the fire times are derived from it, and then read the schedule back from the services
 * folder's notifications.json. The vibration test installs a recording device in place of the real
 * one.
 */
#include "catalogue/tables/SongDataCollection.h"
#include "engine/core/CalendarText.h"
#include "engine/device/Files.h"
#include "framework/config/ConfigManagerBase.h"
#include "framework/notifications/NotificationManager.h"
#include "framework/notifications/Vibration.h"
#include "scenes/TableRig.h"
#include "sdk/Sdk.h"
#include "sdk/device/Vibrator.h"
#include "support/game/SystemTest.h"

using testing::ElementsAre;

namespace {

class Notifications : public SystemTest {
 protected:
  void SetClock(std::string_view now) {
    options.virtualClock->SetCalendar(*ParseTime(now), std::chrono::hours(9));
    Frames();
  }
  static std::vector<std::string> Scheduled(std::string_view member) {
    const auto schedule =
        JsonValue::Parse(*ReadFile(Device::Current().ServicesFolder() / "notifications.json"));
    std::vector<std::string> values;
    for (const JsonValue& item : (*schedule)["scheduled"].Items()) values.push_back(item[member].AsString());
    return values;
  }
};

TEST_F(Notifications, LeavingSchedulesFourRemindersAndReturningCancelsThem) {
  SetClock("2027-01-31T17:54:30");
  engine->SetPaused(true);
  // Leaving on 31 January gives the third to sixth days after it, across the end of the month, at
  // 17:54:59.
  EXPECT_THAT(Scheduled("fireTime"), ElementsAre("2027-02-03T17:54:59", "2027-02-04T17:54:59",
                                                 "2027-02-05T17:54:59", "2027-02-06T17:54:59"));
  engine->SetPaused(false);
  EXPECT_THAT(Scheduled("fireTime"), testing::IsEmpty());

  // Now 17:54:59 has passed, so the first reminder moves on by a day to 4 February. Quitting
  // schedules them just as pausing does.
  SetClock("2027-01-31T17:55:01");
  Restart();
  ASSERT_EQ(Scheduled("fireTime").size(), 4u);
  EXPECT_THAT(Scheduled("fireTime")[0], testing::StartsWith("2027-02-04"));
  EXPECT_EQ(Scheduled("text")[1], "Time to Slash some Beats with new songs");
}

TEST_F(Notifications, SongSuggestionsNameTheFirstSongNotYetPlayed) {
  EXPECT_EQ(NotificationManager::GetSongToPushNotify(), "Let's relax with Vantrue");
  Scene::Current().Build(BuildTables);
  const auto& songs = *RUverevave::Config::ConfigManagerBase::instance()->GetConfig<SongDataCollection>();
  // Once songs[0] counts as played, the suggestion moves on to songs[1].
  Profile().SaveIdOfSongPlayed(songs[0]->ID);
  const std::string expected = "Let's relax with " + songs[1]->songName;
  SetClock("2027-01-31T12:00:00");
  NotificationManager::instance()->SetSchedulePushSong();
  EXPECT_EQ(Scheduled("text"), std::vector(6, expected));
  EXPECT_THAT(Scheduled("fireTime")[0], testing::StartsWith("2027-02-01"));
  // The entries are not in order of time: the first is for tomorrow and the second for today.
  EXPECT_THAT(Scheduled("fireTime")[1], testing::StartsWith("2027-01-31"));
}

struct RecordingVibrator : Vibrator {
  bool IsPresent() override { return true; }
  // Keeps just the pattern's last entry; with -1 standing for a cancel, one list shows both kinds
  // of call in order.
  void Play(const std::vector<std::int64_t>& pattern, int) override { calls.push_back(pattern.back()); }
  void Cancel() override { calls.push_back(-1); }

  std::vector<std::int64_t> calls;
};

TEST_F(Notifications, TheVibrationSwitchStopsPulsesButNotCancelling) {
  using namespace RUverevave::Vibration;
  const auto& vibrator = Sdk::Install<Vibrator, RecordingVibrator>();
  SetDisable();
  Vibrate();
  Vibrate({0, 5}, -1);
  Cancel();
  SetEnable();
  Vibrate15();
  EXPECT_THAT(vibrator.calls, ElementsAre(-1, 15));
}

}  // namespace
