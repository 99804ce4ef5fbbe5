// The daily reward and the blade offer, by touches on a moved calendar.

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "framework/GUI.h"
#include "profile/economy/EconomyTest.h"
#include "profile/economy/UIBladeOffer.h"
#include "support/game/ABTests.h"

using testing::ElementsAre;

class DailyRewardTest : public EconomyTest {
 protected:
  // The menu has no button for the reward in a first session.
  void SetUp() override {
    // This launch uses up the first session; the next one is under test, with videos that the test
    // ends itself.
    LaunchGame();
    LaunchWithScriptedAds();
    Profile().SetCurDiamond(0);
  }
  // The calendar moves while the game is paused, so the game meets the new date on its return.
  void ComeBackAfter(double hours) { Play(fmt::format("pause\ncalendar {}\nresume\nwait 0.3", hours)); }
  // Double must be gone, but Receive may still be there. It is then tapped as well, to show that
  // it pays nothing.
  void ExpectNothingToClaim() {
    Tap("Daily");
    EXPECT_FALSE(Offers("Double"));
    const int before = Profile().curDiamond();
    if (Offers("Receive")) Tap("Receive");
    EXPECT_EQ(Profile().curDiamond(), before);
    Tap("Close");
  }
};

TEST_F(DailyRewardTest, SevenDaysPayOnceEachAndMissedDaysAreNotLost) {
  // Diamonds are running totals, while blade and skin are what is worn after the claim. Days
  // three, five and seven add no diamonds and change the blade or the skin instead.
  constexpr struct {
    int diamonds, blade, skin;
  } kAfterDay[] = {{50, 0, 6},    {150, 0, 6},    {150, 14, 6},  {550, 14, 6},
                   {550, 14, 16}, {1050, 14, 16}, {1050, 14, 11}};
  int day = 0, before = 0;
  for (const auto& expected : kAfterDay) {
    SCOPED_TRACE(++day);
    EXPECT_TRUE(Profile().isAvailableDailyReward);
    Tap("Daily");
    // Double is expected only on days that pay diamonds. The exchange hands back the previous
    // total and stores the new one: day two compares 150 with 50, day three 150 with 150.
    EXPECT_EQ(Offers("Double"), expected.diamonds > std::exchange(before, expected.diamonds));
    Tap("Receive");
    EXPECT_EQ(Saved()->curDiamond(), expected.diamonds);
    EXPECT_EQ(Saved()->currentWeapon, expected.blade);
    EXPECT_EQ(Saved()->currentMC, expected.skin);
    Tap("OK");
    ExpectNothingToClaim();
    // Five days pass after the second claim instead of one, and the third reward must still be the
    // next.
    ComeBackAfter(day == 2 ? 24 * 5 : 24);
  }
  EXPECT_TRUE(Saved()->IsShopItemUnlocked(22));
  EXPECT_FALSE(Profile().isAvailableDailyReward);
  ExpectNothingToClaim();
}

TEST_F(DailyRewardTest, ANewDayBeginsAtLocalMidnightAndNotByTurningTheCalendarBack) {
  for (const char* button : {"Daily", "Receive", "OK"}) Tap(button);
  using namespace std::chrono;
  const auto now = Time::LocalNow();
  // A fraction of hours, to suit the calendar command: at 17:30 it is 6.5.
  const duration<double, hours::period> untilMidnight = ceil<days>(now) - now;
  ComeBackAfter(-48);
  EXPECT_FALSE(Profile().isAvailableDailyReward);
  // Undoes the 48 hours back and stops 0.01 hours, or 36 seconds, short of midnight. The 0.02
  // further down crosses it by as much again, and the short waits between use up far less than
  // that.
  ComeBackAfter(48 + untilMidnight.count() - 0.01);
  EXPECT_FALSE(Profile().isAvailableDailyReward);

  // Without leaving the game: the screen finds the new day by itself.
  Play("calendar 0.02");
  for (const char* button : {"Daily", "Receive"}) Tap(button);
  EXPECT_EQ(Profile().curDiamond(), 150);
}

TEST_F(DailyRewardTest, TheCounterWaitsAndThenCountsUpToTheDoubledReward) {
  Profile().SetCurDiamond(7000);
  Tap("Daily");
  Tap("Double");
  WatchVideo();
  // The first day's 50 is doubled to 100 and saved at once, while the counter still shows the old
  // balance. The reward does not hang on the counting.
  EXPECT_EQ(Saved()->curDiamond(), 7100);
  EXPECT_TRUE(Reads("7000"));
  Wait(2);
  EXPECT_TRUE(Reads("7100"));
}

TEST_F(DailyRewardTest, AVideoThatEndsAfterAPlainClaimPaysNothing) {
  // Receive is tapped while the video is still pending, so the plain 50 is paid first and the end
  // of the video must add nothing.
  for (const char* button : {"Daily", "Double", "Receive"}) Tap(button);
  WatchVideo();
  EXPECT_EQ(Profile().curDiamond(), 50);
}

TEST_F(DailyRewardTest, TheSoundComesBackAndTheDayStaysHoweverTheVideoFails) {
  // The third ending is silence: the video neither ends nor fails, and the game has to give up
  // waiting by itself.
  const std::function<void()> endings[] = {[&] { ads->CloseVideoEarly(); }, [&] { ads->FailVideo(); },
                                           [&] { Wait(4); }};
  for (const auto& end : endings) {
    // The screen may still be open from the round before, so it is opened only if needed.
    if (!Shows(GUIName::GUI_UIDailyRewardHandler)) Tap("Daily");
    Tap("Double");
    EXPECT_TRUE(Audio::Current().IsPaused());
    end();
    Wait(1);
    EXPECT_FALSE(Audio::Current().IsPaused());
    EXPECT_EQ(Profile().curDiamond(), 0);
    EXPECT_TRUE(Profile().isAvailableDailyReward);
    if (Offers("OK")) Tap("OK");
  }
}

class BladeOfferTest : public EconomyTest {
 protected:
  static constexpr int kOffer = GUIName::GUI_UIBladeOfferHandler;
  static constexpr int kEmber = 2, kFrost = 3, kCandy = 5;

  // Ends a run early by taking away all the lives the player has, then goes Home, where an offer
  // may come up.
  void PlayARun() {
    StartChart({{0.5}, {1, 0}});
    ThePlayer().AddLife(-ThePlayer().GetLife());
    Play("until screens 2\nuntil buttons Home\ntap Home\nwait 0.8");
  }
  void Decline() { Play("tap No thanks\nwait 0.8"); }
};

TEST_F(BladeOfferTest, ItFollowsARunOnceADayAndNeverWithTheSongOffer) {
  meetsSongOffer = true;
  LaunchWithScriptedAds();
  PutPlayerInABTest("ABTEST_SONG_OFFER", 1);
  // One hour more than a day, so the offer is due by time alone.
  Play("calendar 25");
  PlayARun();
  ASSERT_TRUE(Shows(kOffer));
  EXPECT_FALSE(Shows(GUIName::GUI_UISongOfferHandler));

  Tap("Watch video");
  WatchVideo();
  Wait(0.5);
  EXPECT_FALSE(Shows(kOffer));
  EXPECT_TRUE(Saved()->IsShopItemUnlocked(kEmber));
  EXPECT_EQ(Saved()->currentWeapon, kEmber);

  // On the same day the blade offer stays away, and the song offer that it held back gets its
  // turn.
  PlayARun();
  EXPECT_FALSE(Shows(kOffer));
  EXPECT_TRUE(Shows(GUIName::GUI_UISongOfferHandler));
}

TEST_F(BladeOfferTest, DeclinedBladesTakeTurnsAndOneOwnedMeanwhileGivesWayToTheFirst) {
  LaunchWithScriptedAds();
  for (int offer = 0; offer < 5; ++offer) {
    // The fifth turn would fall on Frost. As it is owned by then, the offer goes back to Ember,
    // which therefore comes twice running at the end.
    if (offer == 4) Profile().AddShopItemToOwned(kFrost);
    Play(fmt::format("show {}\nwait 0.6", kOffer));
    Decline();
  }
  EXPECT_THAT(Saved()->bladeIDAlreadyShown, ElementsAre(kEmber, kFrost, kCandy, kEmber, kEmber));

  // With Frost owned already, this leaves no blade to offer, though a day has passed.
  for (const int blade : {kEmber, kCandy}) Profile().AddShopItemToOwned(blade);
  Play("calendar 25");
  PlayARun();
  EXPECT_FALSE(Shows(kOffer));
}

TEST_F(BladeOfferTest, ItIsDueAfterThreeSessionsWithOneBladeOrMoreThanADay) {
  // The text is a session and a blade. With 6 sessions and blade 0 worn, "3,0" makes three
  // sessions and is due, while "4,0" makes two. "3,1" names a blade that is not worn, and
  // malformed text is never due by sessions. By time, 86400 seconds are exactly a day and not yet
  // enough.
  constexpr struct {
    const char* sessionBladeID;
    int secondsSinceOffer;
    bool due;
  } kCases[] = {{"3,0", 0, true},  {"4,0", 0, false},     {"3,1", 0, false},   {"3", 0, false},
                {"x,y", 0, false}, {"6,0", 86400, false}, {"6,0", 86401, true}};
  LaunchGame();
  Profile().sessionCount = 6;
  const auto now = std::chrono::floor<std::chrono::seconds>(Time::LocalNow().time_since_epoch()).count();
  for (const auto& each : kCases) {
    Profile().sessionBladeID = each.sessionBladeID;
    Profile().timeStampForBladeOffer = int(now) - each.secondsSinceOffer;
    EXPECT_EQ(UIBladeOffer::HasOffer(), each.due) << each.sessionBladeID << " " << each.secondsSinceOffer;
  }
}
