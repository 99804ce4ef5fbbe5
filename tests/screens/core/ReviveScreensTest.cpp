/*
 * Exercises the two revive screens: one lists star conditions, the other shows how far the run was
 * from perfect. A helper shows a screen with a callback that records the player's answer, waits
 * until it is up and returns its view, whose countdown the tests then set by hand. Answers gather
 * in one vector for the whole test, so its content tells both what was answered and how often.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/GUI.h"
#include "framework/startup/GSystem.h"
#include "gameplay/level/StarConditionGroup.h"
#include "gameplay/play/GamePlayConstant.h"
#include "screens/core/UIContinue.h"
#include "screens/core/UIContinue_NewStarCondition.h"
#include "support/game/GameTest.h"
#include "support/game/SentEvents.h"

namespace {

constexpr int kScreen = GUIName::GUI_UIContinue_NewStarConditionHandler;
constexpr int kPercentScreen = GUIName::GUI_UIContinueHandler;

// Relative luminance as the web accessibility guidelines define it: each sRGB channel is made
// linear and then weighted, giving 0 for black and 1 for white. Alpha plays no part.
float Luminance(Color color) {
  const auto linear = [](float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

// The contrast ratio from the same guidelines. The lighter colour goes on top whatever the order
// of the arguments, so the result runs from 1 for equal colours to 1.05 / 0.05 = 21 for black and
// white.
float Contrast(Color a, Color b) {
  const float one = Luminance(a), other = Luminance(b);
  return (std::max(one, other) + 0.05f) / (std::min(one, other) + 0.05f);
}

class ReviveScreensTest : public GameTest {
 protected:
  ReviveScreensTest() { LaunchGame(); }

  // The callback holds the fixture by pointer and appends without checking, so an answer given
  // twice shows up as a second entry.
  ReviveScreen::Answer Answer() {
    return [this](bool revived) { answers.push_back(revived); };
  }
  // The parameters go by position: the callback, a null, then the conditions. The extra half
  // second after the screen is up lets it settle before a test reads it.
  UIContinue_NewStarCondition& Open(std::vector<StarConditionData> conditions) {
    GUIManager::instance()->ShowGUI(kScreen, {Answer(), nullptr, std::move(conditions)});
    Play("until screens 28\nwait 0.5");
    return *GUIManager::instance()->GetGUI<UIContinue_NewStarCondition>(kScreen);
  }
  UIContinue& OpenWithPercentage(int percentage) {
    GUIManager::instance()->ShowGUI(kPercentScreen, {Answer(), percentage});
    Play("until screens 5\nwait 0.3");
    return *GUIManager::instance()->GetGUI<UIContinue>(kPercentScreen);
  }
  // at() throws on an index past the last row, where plain indexing would read beyond the list.
  static StarConditionGroup& Row(UIContinue_NewStarCondition& view, int index) {
    return *view.starConditionGroups.at(index);
  }

  std::vector<bool> answers;
};

TEST_F(ReviveScreensTest, EachConditionGetsARowWithItsProgressAndTheUnmetOnesCanBeRead) {
  UIContinue_NewStarCondition& view = Open({
      {.desc = "Catch {0} notes in a row", .ActualAmount = 60, .Progress = 60, .IsCompleted = true},
      {.desc = "Catch at least {0} notes", .ActualAmount = 150, .Progress = 112},
  });
  EXPECT_TRUE(Reads("notes in a row (60/60)"));
  EXPECT_TRUE(Reads("notes (112/150)"));
  EXPECT_TRUE(Row(view, 0).starImageObject->IsActive());
  EXPECT_FALSE(Row(view, 1).starImageObject->IsActive());
  EXPECT_FALSE(Row(view, 2).Object().IsActive()) << "a row without a condition";

  const Color plate = Row(view, 1).Object().Get<Image>()->color;
  const Color met = Row(view, 0).conditionText->color, unmet = Row(view, 1).conditionText->color;
  // 4.5 is the least contrast the guidelines ask of normal text at level AA.
  EXPECT_GE(Contrast(unmet, plate), 4.5f);
  EXPECT_GT(Luminance(met), Luminance(unmet)) << "a met condition stands out";
}

TEST_F(ReviveScreensTest, TheDialCountsWholeSecondsUpAndNeverBelowZero) {
  UIContinue_NewStarCondition& view = Open({{.desc = "Finish the song", .ActualAmount = 1}});
  const float full = GamePlayConstant::Instance()->TIME_FOR_REVIVE;
  // Time left is rounded up. The odd hundredths leave room for the frame that passes before the
  // text is read: 2.03 is still above 2 and shows 3, whereas an even 2 would slip below and show
  // 2.
  for (const auto& [left, shown] : {std::pair{2.03f, "3"}, {1.02f, "2"}, {-0.98f, "0"}}) {
    view.countDownTime = left;
    Frames();
    EXPECT_EQ(view.countdown->Text(), shown) << left;
    // The countdown is read again after the frame, and a negative rest counts as an empty circle.
    EXPECT_NEAR(view.countdownCircle->fillAmount, std::max(0.0f, view.countDownTime / full), 0.01f);
  }
  EXPECT_TRUE(Reads("No thanks"));
}

TEST_F(ReviveScreensTest, TheBackKeyCutsASecondThenDeclinesAndTheAnswerComesOnce) {
  UIContinue_NewStarCondition& view = Open({{.desc = "Finish the song", .ActualAmount = 1}});
  view.countDownTime = 0.5f;
  Play("back");
  // One press takes a whole second, from 0.5 to -0.5, and does not answer yet. The tolerance
  // covers the time that ran meanwhile.
  EXPECT_NEAR(view.countDownTime, -0.5f, 0.05f);
  EXPECT_TRUE(answers.empty());
  Play("wait 0.1\nback\nwait 0.5");
  EXPECT_EQ(answers, std::vector{false});
  EXPECT_FALSE(Shows(kScreen));
  // Hiding a screen that has already answered must not call back again.
  GUIManager::instance()->HideGUI(kScreen);
  Play("wait 0.5");
  EXPECT_EQ(answers, std::vector{false});
}

TEST_F(ReviveScreensTest, TheStarsShowHowNearTheRunCameToAPerfectOne) {
  struct Case {
    int percentage;
    const char* distance;
    std::vector<bool> lit;
  };
  // One view, shown again and again: no star stays lit from an earlier run.
  for (const auto& [percentage, distance, lit] : {Case{100, "0%", {true, true, true}},
                                                  {34, "66%", {true, false, false}},
                                                  {33, "67%", {false, false, false}},
                                                  {67, "33%", {true, true, false}},
                                                  {98, "2%", {true, true, false}},
                                                  {140, "-40%", {true, true, true}}}) {
    UIContinue& view = OpenWithPercentage(percentage);
    // The distance is 100 less the percentage and is not clamped, so 140 reads -40%. The cases sit
    // at the edges of the stars: 33 lights none and 34 one, 67 lights two, and 98 is still short
    // of the third.
    EXPECT_EQ(view.percentPerfect->Text(), distance);
    std::vector<bool> shown;
    for (const auto& star : view.starActive) shown.push_back(star->IsActiveSelf());
    EXPECT_EQ(shown, lit) << percentage;
    // Declining closes the view for the next case and leaves one false, which makes six in the
    // end.
    view.ButtonNoThanks();
    Play("wait 0.5");
  }
  EXPECT_EQ(answers, std::vector<bool>(6, false));
}

TEST_F(ReviveScreensTest, TapsOnTheBackgroundCutTheCountdownButNeverBelowZeroTwice) {
  UIContinue& view = OpenWithPercentage(50);
  EXPECT_FALSE(Reads("No thanks"));
  view.countDownTime = 1.5f;
  view.OnClickBackground();
  view.OnClickBackground();
  // Two taps take two seconds from 1.5. No frame runs in between, so the value can be compared
  // closely.
  EXPECT_FLOAT_EQ(view.countDownTime, -0.5f);
  Frames();
  EXPECT_TRUE(Reads("No thanks"));
  view.OnClickBackground();
  // With the time already below zero, a tap sets it to 0 instead of taking another second.
  EXPECT_FLOAT_EQ(view.countDownTime, 0);
}

TEST_F(ReviveScreensTest, AFreeReviveInTheTutorialCountsAsAWatchedVideo) {
  GSystem::instance()->isTutorial = true;
  GamePlayConstant::Instance()->GLOBAL_PLAYER_TIME = 10;
  // Noted before the tap, because the check is on the increase and not on a total.
  const int videos = GSystem::instance()->userData->sumRV;
  OpenWithPercentage(50);
  Play("tap Free\nwait 0.5");
  EXPECT_EQ(answers, std::vector{true});
  EXPECT_EQ(GSystem::instance()->userData->sumRV, videos + 1);
  EXPECT_EQ(GamePlayConstant::Instance()->free_Revive_Use, 1);
  EXPECT_EQ(SentEvents::Named("rv_success").at(0).Text("rv_type"), "revive");
  EXPECT_EQ(SentEvents::Named("revive_dialog_complete").size(), 1u);
  EXPECT_FALSE(Shows(GUIName::GUI_UILoadingOverlayHandler));

  // At a player time of 10.5, with one free revive used, the button reads Continue instead of
  // Free.
  GamePlayConstant::Instance()->GLOBAL_PLAYER_TIME = 10.5f;
  OpenWithPercentage(50);
  EXPECT_FALSE(Reads("Free"));
  EXPECT_TRUE(Reads("Continue"));
}

}  // namespace
