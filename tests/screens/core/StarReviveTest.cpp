/*
 * Shows the star-condition revive screen in a running game and checks its rows, its countdown and
 * its answer. Open passes the screen a callback that appends to answers, lets it settle and hands
 * back the live view. The tests then set or read the view's own fields, let frames or scripted
 * input pass, and look at the result. Because the callback appends, a repeated answer shows up as
 * a second element.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/gui/GUIManager.h"
#include "gameplay/play/GamePlayConstant.h"
#include "gameplay/rules/StarConditionGroup.h"
#include "screens/core/UIContinue_NewStarCondition.h"
#include "support/game/GameTest.h"

namespace {

constexpr int kScreen = GUIName::GUI_UIContinue_NewStarConditionHandler;

// Undoes the sRGB curve of each channel before weighting, so white gives 1 and black 0.
float Luminance(Color color) {
  const auto linear = [](float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

// Ratio of the lighter to the darker colour, whichever comes first: white on black gives 1.05 /
// 0.05 = 21.
float Contrast(Color a, Color b) {
  const float one = Luminance(a), other = Luminance(b);
  return (std::max(one, other) + 0.05f) / (std::min(one, other) + 0.05f);
}

class StarReviveTest : public GameTest {
 protected:
  StarReviveTest() { LaunchGame(); }

  UIContinue_NewStarCondition& Open(std::vector<StarConditionData> conditions) {
    const ReviveScreen::Answer answer = [this](bool revived) { answers.push_back(revived); };
    GUIManager::instance()->ShowGUI(kScreen, {answer, nullptr, std::move(conditions)});
    // The screen has to be up before the pointer from GetGUI is dereferenced below.
    Play("until screens 28\nwait 0.5");
    return *GUIManager::instance()->GetGUI<UIContinue_NewStarCondition>(kScreen);
  }
  static StarConditionGroup& Row(UIContinue_NewStarCondition& view, int index) {
    return *view.starConditionGroups.at(index);
  }

  std::vector<bool> answers;
};

TEST_F(StarReviveTest, EachConditionGetsARowWithItsProgressAndTheUnmetOnesCanBeRead) {
  UIContinue_NewStarCondition& view = Open({
      {.desc = "Catch {0} notes in a row", .ActualAmount = 60, .Progress = 60, .IsCompleted = true},
      {.desc = "Catch at least {0} notes", .ActualAmount = 150, .Progress = 112},
  });
  EXPECT_TRUE(Reads("notes in a row (60/60)"));
  // The progress stands before the amount: 112 caught of 150.
  EXPECT_TRUE(Reads("notes (112/150)"));
  EXPECT_TRUE(Row(view, 0).starImageObject->IsActive());
  EXPECT_FALSE(Row(view, 1).starImageObject->IsActive());
  EXPECT_FALSE(Row(view, 2).Object().IsActive()) << "a row without a condition";

  const Color plate = Row(view, 1).Object().Get<Image>()->color;
  const Color met = Row(view, 0).conditionText->color, unmet = Row(view, 1).conditionText->color;
  // 4.5 is the WCAG minimum for text of normal size.
  EXPECT_GE(Contrast(unmet, plate), 4.5f);
  EXPECT_GT(Luminance(met), Luminance(unmet)) << "a met condition stands out";
}

TEST_F(StarReviveTest, TheDialCountsWholeSecondsUpAndNeverBelowZero) {
  UIContinue_NewStarCondition& view = Open({{.desc = "Finish the song", .ActualAmount = 1}});
  const float full = GamePlayConstant::Instance()->TIME_FOR_REVIVE;
  // A started second counts as whole, so 2.03 reads 3. The spare 0.03 lets a little time pass in
  // Frames() before the reading would drop to 2.
  for (const auto& [left, shown] : {std::pair{2.03f, "3"}, {1.02f, "2"}, {-0.98f, "0"}}) {
    view.countDownTime = left;
    Frames();
    EXPECT_EQ(view.countdown->Text(), shown) << left;
    // Uses countDownTime as the frames left it, not the value set above.
    EXPECT_NEAR(view.countdownCircle->fillAmount, std::max(0.0f, view.countDownTime / full), 0.01f);
  }
  EXPECT_TRUE(Reads("No thanks"));
}

TEST_F(StarReviveTest, TheBackKeyCutsASecondThenDeclinesAndTheAnswerComesOnce) {
  UIContinue_NewStarCondition& view = Open({{.desc = "Finish the song", .ActualAmount = 1}});
  view.countDownTime = 0.5f;
  Play("back");
  // One press takes a whole second, 0.5 - 1 = -0.5, and the screen still waits. The next press
  // brings it to about -1.6, which declines.
  EXPECT_NEAR(view.countDownTime, -0.5f, 0.05f);
  EXPECT_TRUE(answers.empty());
  Play("wait 0.1\nback\nwait 0.5");
  EXPECT_EQ(answers, std::vector{false});
  EXPECT_FALSE(Shows(kScreen));
  // Hiding a screen that has already gone must not send a second answer.
  GUIManager::instance()->HideGUI(kScreen);
  Play("wait 0.5");
  EXPECT_EQ(answers, std::vector{false});
}

}  // namespace
