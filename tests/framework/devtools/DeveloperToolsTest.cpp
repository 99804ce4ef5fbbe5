// The developer tools in the whole game, worked by finger and keyboard.

#include "engine/device/Input.h"
#include "engine/motion/AnimationPlayer.h"
#include "engine/text/WorldText.h"
#include "engine/ui/DevOverlay.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiProbe.h"
#include "framework/GUI.h"
#include "framework/devtools/CheatABTest.h"
#include "framework/devtools/DevConsole.h"
#include "framework/devtools/UICheat.h"
#include "services/ads/SceneAdBoard.h"
#include "support/game/ABTests.h"
#include "support/game/GameTest.h"
#include "support/game/ScriptedAds.h"

using testing::ElementsAre;
using testing::HasSubstr;

// Launches the shipped game with one developer tool switched on and works it through scripted
// play, then checks the visible text, the log and the ads asked for. `ads` is set in LaunchWith
// alone, so a test that calls LaunchGame directly must not use it.
class DeveloperToolsTest : public GameTest {
 protected:
  void LaunchWith(const char* tool) {
    // Written before the launch so that the game finds the tool enabled when it starts. The
    // doubled braces are how fmt writes literal ones.
    WriteAsset("settings/developer.json", fmt::format(R"({{"{}": true}})", tool));
    LaunchGame([this] { ads = &ScriptedAds::Install(); });
    Wait(0.5);
  }
  /// Types the line into the open console, and returns the answer.
  std::string Enter(const std::string& line) {
    Play("wait 0.1\ntype " + line);
    Input::Current().Press(Key::Enter);
    // The key press is handled in a frame, and only then is the console's last line the answer.
    Frames();
    return Scene::Current().FindFirst<DevConsole>()->Lines().back().text;
  }
  void Tap(const Ref<Toggle>& toggle) {
    // Finds the place where a finger would reach the toggle; value() throws when there is none, so
    // a covered or hidden toggle ends the test.
    const Vec2 point = ui_probe::TouchPoint(toggle->Object()).value();
    Play(fmt::format("down {} {}\nup\nwait 0.1", point.x, point.y));
  }

  ScriptedAds* ads = nullptr;
};

TEST_F(DeveloperToolsTest, NoneShowsAsShipped) {
  LaunchGame();
  Wait(0.5);
  EXPECT_FALSE(DevOverlay::Current().onPanels.HasListeners());
  for (const char* button : {"Console", "Show Log", "Ads"}) EXPECT_FALSE(ui_probe::TouchPoint(button));
}

TEST_F(DeveloperToolsTest, TheConsoleRunsWhatIsTyped) {
  LaunchWith("console");
  Play("tap Console");
  // The order matters, as the cases share one console. Command names ignore case and extra spaces.
  // "Quality high" gets the usage text and leaves the level alone, which CheckQuality confirms by
  // still answering 1, and 99 is limited to the highest level, 2.
  const std::pair<const char*, const char*> cases[] = {
      {"quality  1", "Quality now set to: Medium (1)"},
      {"Quality high", "Quality <level>"},
      {"CheckQuality", "Medium (1)"},
      {"Quality 99", "High (2)"},
      {"Help", "AdsBanner"},
      {"Help AdsFull", "interstitial"},
      {"Fly", "Unknown command: Fly"},
      {"AdsBanner", "Call Open Ads Banner"},
      {"AdsReward", "Call Open Ads reward"},
  };
  for (const auto& [line, answer] : cases) EXPECT_THAT(Enter(line), HasSubstr(answer));
  Wait(0.5);
  // The last command asked for a rewarded ad; the wait before lets it open, and the reward is
  // logged once the video has been watched.
  ads->WatchVideo();
  Wait(0.5);
  EXPECT_EQ(log.Count("GMTool: on watched ad reward"), 1);
  EXPECT_THAT(ads->banners, ElementsAre(AdEdge::Bottom));

  Play("back\nwait 0.5");
  // The back key is used up by closing the console and must not open the quit dialog as well.
  EXPECT_FALSE(Shows(GUIName::GUI_UIQuitGameHandler));
}

TEST_F(DeveloperToolsTest, TheLogOpensAndCloses) {
  LaunchWith("onScreenLog");
  Log::Warning("Mind the gap");
  Play("tap Show Log\nwait 0.1");
  EXPECT_TRUE(Reads("Mind the gap") && Reads("Hide Log"));
  // The button is still tapped by the name "Show Log", although its text now reads "Hide Log".
  Play("tap Show Log\nwait 0.1");
  EXPECT_FALSE(Reads("Mind the gap"));
}

TEST_F(DeveloperToolsTest, TheAdPanelAsksForAds) {
  LaunchWith("adPanel");
  Play("tap Ads\nwait 0.1\ntap Top banner\nwait 0.1\ntap Rewarded video\nwait 0.5");
  ads->WatchVideo();
  Wait(0.5);
  EXPECT_EQ(log.Count("Ads reward success"), 1);
  EXPECT_THAT(ads->banners, ElementsAre(AdEdge::Top));
  Play("tap Back\nwait 0.1");
  EXPECT_FALSE(Reads("Ad test"));
}

TEST_F(DeveloperToolsTest, OneRunningTestAtATimeIsOverriddenAndTheChoiceOutlastsClosing) {
  // Four cases in one configuration: two options without data, an entry with neither a state nor a
  // second option, three options with data for the first alone, and a stopped test. The second
  // gets no row, so the rows are TWO, THREE and STOPPED.
  WriteAsset("services/remote-config.json", R"({"listABTest": {"listABTest": [
    {"abName": "TWO", "listOptName": ["a", "b"], "state": "RUN", "percentUser": 100, "include": "all"},
    {"abName": "LAME", "listOptName": ["a"]},
    {"abName": "THREE", "listOptName": ["a", "b", "c"], "listOptData": ["x"], "state": "RUN"},
    {"abName": "STOPPED", "listOptName": ["a", "b"], "state": "STOP"}]}})");
  LaunchGame();
  Play("wait 0.5\nshow 13\nwait 0.5");
  const UICheat& screen = *Scene::Current().FindFirst<UICheat>();
  auto rows = screen.Object().GetAllInChildren<CheatABTest>();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(Reads("Data A: None") && Reads("Option C: c"));
  EXPECT_FALSE(Reads("Option C: None"));
  EXPECT_TRUE(rows[0]->currentToggle->IsOn() && !rows[1]->currentToggle->IsOn());
  // The stopped test is listed, but it cannot be overridden.
  EXPECT_FALSE(rows[2]->overrideToggle->IsInteractable());

  Tap(rows[0]->overrideToggle);
  // TWO has just two options, so its third choice stays locked even while it is overridden.
  EXPECT_FALSE(rows[0]->toggleChooseC->IsInteractable());
  // Overriding THREE has to switch off the override of TWO and hide its choices.
  Tap(rows[1]->overrideToggle);
  Tap(rows[1]->toggleChooseC);
  // Choosing B after C must clear C, since one option at most can be chosen.
  Tap(rows[1]->toggleChooseB);
  EXPECT_FALSE(rows[0]->overrideToggle->IsOn() || rows[0]->gOChooseOverrideAB->IsActive());
  EXPECT_FALSE(rows[1]->toggleChooseC->IsOn());

  Play("back\nwait 0.5\nshow 13\nwait 0.5");
  // The screen object is the same after reopening, but its rows are looked up again instead of
  // relying on the earlier ones.
  rows = screen.Object().GetAllInChildren<CheatABTest>();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[1]->overrideToggle->IsOn() && rows[1]->toggleChooseB->IsOn());
}

TEST_F(DeveloperToolsTest, TheCityHasAdBoardsOnlyForThePlayersOfTheirTest) {
  LaunchGame();
  for (const int option : {0, 1}) {
    PutPlayerInABTest("ABTEST_NATIVE_X_ADS", option);
    // Passing through another stage makes the city load afresh in each round, after the player's
    // option has been set.
    Play("stage first\nwait 0.2\nstage city_v\nwait 0.2");
    SceneAdBoard& boards = *Scene::Current().FindFirst<SceneAdBoard>();
    EXPECT_EQ(boards.animBoardRight->IsLive(), option == 1);
    boards.ShowBoardLeft();
    EXPECT_EQ(boards.textMesh->Text(), "ShowBoardLeft");
    // ShowBoardLeft sets the text in both groups, but the animation is expected to play only where
    // the boards are live.
    if (option == 1) EXPECT_TRUE(boards.animBoardLeft->IsPlaying());
  }
}
