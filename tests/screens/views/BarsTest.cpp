/*
 * Checks the bars around the menu: the tabs at the bottom, and the login, daily reward, genre and
 * developer buttons at the top. Most tests launch the game, tap through it and then ask which
 * screens and buttons are visible. Tabs and Seconds read the same analytics events that the bars
 * send, in order. What depends on a launch setting is set before or during the launch, since the
 * bars are built from it.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiProbe.h"
#include "framework/GUI.h"
#include "gameplay/play/GamePlayConstant.h"
#include "profile/social/SocialNetworkManager.h"
#include "screens/views/TopUIIcon.h"
#include "screens/views/UITopBottom.h"
#include "services/abtest/ABTestManagerBase.h"
#include "support/game/ABTests.h"
#include "support/game/LevelTest.h"
#include "support/game/SentEvents.h"

using namespace RUverevave::ABTest;
using testing::ElementsAre;

class BarsTest : public LevelTest {
 protected:
  static constexpr int kMenu = GUIName::GUI_UIMainMenuHandler, kBar = GUIName::GUI_UITopBottomHandler,
                       kDiscovery = GUIName::GUI_UIDiscoveryHandler;

  void LaunchWithGenreTabs() {
    // The genre tabs appear when the discovery test is off, so it is switched off during the
    // launch.
    LaunchGame([] { GamePlayConstant::Instance()->ABTEST_DISCOVERY = false; });
  }
  static bool HasButton(const std::string& name) {
    return std::ranges::count(ui_probe::VisibleButtonNames(), name) > 0;
  }
  static TopUIIcon& TopBar() { return *Scene::Current().FindFirst<TopUIIcon>(); }
  static std::vector<std::string> Tabs(std::string_view event) {
    std::vector<std::string> tabs;
    for (const SentEvent& each : SentEvents::Named(event)) tabs.push_back(each.Text("tab"));
    return tabs;
  }
  // Rounds to whole seconds, because the measured times include a few frames more than the script
  // waits.
  static std::vector<long> Seconds(std::string_view event) {
    std::vector<long> times;
    for (const SentEvent& each : SentEvents::Named(event))
      times.push_back(std::lround(std::stod(each.Text("time"))));
    return times;
  }
};

TEST_F(BarsTest, TheTabsSwitchScreensAndReportEachStayOnce) {
  LaunchGame();
  // The first tap on Home and the second on Discovery lead nowhere new, so they must neither be
  // reported nor cut a stay in two.
  Play("tap Home\nwait 2\ntap Discovery\ntap Discovery\nwait 3");
  EXPECT_TRUE(Shows(kDiscovery) && !Shows(kMenu));
  Play("tap Home\nwait 4");
  EXPECT_TRUE(Shows(kMenu) && !Shows(kDiscovery));
  EXPECT_THAT(Tabs("button_click"), ElementsAre("discover", "home"));

  Play("tap Discovery\nwait 1\ntap Neon Avenue\nuntil player Started\nwait 0.3");
  EXPECT_FALSE(Shows(kBar));
  // The first stay includes the end of the launch and may round to 2 or 3. The last one in
  // discovery is 1 second of waiting plus the start of the song.
  EXPECT_THAT(Seconds("time_in_main_menu"), ElementsAre(testing::AnyOf(2, 3), 4));
  EXPECT_THAT(Seconds("time_in_discovery"), ElementsAre(3, 2));
}

TEST_F(BarsTest, TheBarLeavesTheMenuItsButtonsAndItsBackKey) {
  LaunchGame();
  // Opens and leaves both choosers, by button and by back key, to show that the bar blocks none of
  // them.
  Play(
      "tap Songs\nwait 0.3\ntap Select\ntap Animals\nwait 0.3\ntap Select\ntap Songs\nback\nuntil buttons "
      "Start 0.1");
  Play("tap Start\nwait 0.5");
  EXPECT_FALSE(Shows(kBar));
  Play("wait 2\ntap Pause\nwait 0.3\ntap Home\nwait 0.3");
  EXPECT_TRUE(Shows(kBar) && Shows(kMenu));
}

TEST_F(BarsTest, TheDailyRewardAppearsFromTheSecondSessionHoweverLateThePlayerIsPlaced) {
  LaunchGame();
  EXPECT_FALSE(HasButton("Daily"));
  LaunchGame();
  EXPECT_TRUE(HasButton("Daily"));

  // While the A/B tests are not ready the button stays away. Once they are, it has to appear
  // without another tap.
  ABTestManagerBase::Instance()->init = false;
  Play("tap Songs\nback\nwait 1");
  EXPECT_FALSE(HasButton("Daily"));
  ABTestManagerBase::Instance()->init = true;
  Play("until buttons Daily 0.1");

  // Being put in the group without the reward hides it again when the menu comes back.
  PutPlayerInABTest(ABTestName::ABTEST_DAILYREWARD, ABTestOption::ABTEST_DAILYREWARD::OFF);
  Play("tap Songs\nback\nwait 0.1");
  EXPECT_FALSE(HasButton("Daily"));
}

TEST_F(BarsTest, AGenreTabOpensItsSongsAndTheBackKeyLeadsHome) {
  LaunchGame();
  EXPECT_FALSE(HasButton("Toggle - Pop"));

  LaunchWithGenreTabs();
  EXPECT_TRUE(Shows(kMenu));
  EXPECT_EQ(GamePlayConstant::Instance()->selectedTabName, "Pop");
  Play("tap Toggle - Pop\nuntil buttons Neon Avenue 0.5\nback\nuntil buttons Start 0.1");
  Play("tap Toggle - HipHop\nuntil buttons Goblin Parade 0.5");
  EXPECT_FALSE(HasButton("Neon Avenue"));
  Play("tap Close\nuntil buttons Start 0.1\nwait 0.6");
  // The choice outlives the closed page, and the strip has moved to the chosen tab.
  EXPECT_EQ(GamePlayConstant::Instance()->selectedTabName, "HipHop");
  EXPECT_NEAR(TopBar().genreTab->AnchoredPosition().x, -250, 0.5);
  EXPECT_THAT(Tabs("button_click"), testing::Not(testing::Contains("discover")));
}

TEST_F(BarsTest, TheGenreStripSnapsAfterADragAndLacksTheGatedTabs) {
  LaunchWithGenreTabs();
  EXPECT_FALSE(TopBar().toggleMonsterCat->Object().IsActive() || TopBar().toggleNew->Object().IsActive());
  // The furthest the strip can go to the left: with a viewport of 800 and a strip of 1500 that is
  // -700. The last stop lies exactly there, so no gap opens behind the last tab.
  const float end = TopBar().viewport->Size().x - TopBar().genreTab->Size().x;
  EXPECT_FLOAT_EQ(TopBar().listPositionGenreTabs.back(), end);

  const Vec2 from = TopBar().viewport->ScreenBounds().Center();
  // Drags by 40% of the width. The half second before the release takes the speed out, so the
  // strip only snaps to the nearest stop.
  const float way = TopBar().viewport->ScreenBounds().Width() * 0.4f;
  Play(fmt::format("down {0} {1}\nmove {2} {1}\nmove {3} {1}\nwait 0.5\nup\nwait 1", from.x, from.y,
                   from.x - 20, from.x - way));
  EXPECT_NEAR(TopBar().genreTab->AnchoredPosition().x, -250, 0.5);
  // The drag began on the strip but must not open a genre.
  EXPECT_TRUE(Shows(kMenu));
}

TEST_F(BarsTest, TheLoginButtonShowsThePlayersPictureUntilTheySignOutAndIsAbsentOnAChineseDevice) {
  LaunchGame();
  Play("tap Login\nwait 0.5\ntype Ada\ntap OK\nuntil screens 6\ntap OK\nwait 0.5");
  EXPECT_FALSE(TopBar().LoginButton->IsInteractable());
  EXPECT_NE(TopBar().loginImg->sprite, TopBar()._originalLoginAvatar);

  Play("tap Discovery");
  // Signs out while the menu is hidden, so the button has to be brought up to date on the way
  // back.
  SocialNetworkManager::Instance()->FBLogout();
  Play("tap Home");
  EXPECT_TRUE(TopBar().LoginButton->IsInteractable());
  EXPECT_EQ(TopBar().loginImg->sprite, TopBar()._originalLoginAvatar);

  // Has to be set before the launch to take effect.
  options.device.language = "ChineseSimplified";
  LaunchGame();
  EXPECT_FALSE(HasButton("Login"));
}

TEST_F(BarsTest, OnlyADeveloperHasTheTriggerWhichCountsQuickTaps) {
  constexpr int kCheat = GUIName::GUI_UICheatHandler;
  LaunchGame();
  EXPECT_FALSE(HasButton("Cheat"));

  WriteAsset("settings/developer.json", R"({"cheatScreen": true})");
  LaunchGame();
  // The pause of 1.1 seconds starts the count anew, so six taps in two groups of three do nothing.
  // The fourth quick tap of the second group opens the screen.
  Play("wait 1\ntap Cheat\ntap Cheat\ntap Cheat\nwait 1.1\ntap Cheat\ntap Cheat\ntap Cheat\nwait 0.3");
  EXPECT_FALSE(Shows(kCheat));
  Play("tap Cheat\nwait 0.3");
  EXPECT_TRUE(Shows(kCheat));
}
