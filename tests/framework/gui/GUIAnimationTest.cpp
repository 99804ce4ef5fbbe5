/*
 * Plays widget animations over simulated time and reads the resulting position, scale, angles or
 * label text. The fixture gives the animation a one-second linear curve, so elapsed seconds equal
 * the fraction of the way covered. The whole set runs once in routine mode and once without it,
 * and both must give the same results.
 */
#include "engine/ui/Label.h"
#include "framework/GUI.h"
#include "support/EngineTest.h"

// The parameter chooses routine mode.
class GUIAnimationTest : public EngineTest, public testing::WithParamInterface<bool> {
 protected:
  GUIAnimationTest() {
    animation.animCurve = {{0, 0}, {1, 1}};
    animation.isPlayRoutine = GetParam();
  }

  // Declared before animation, whose initializer uses it; the constructor body then finds both
  // ready.
  SceneObject& widget = NewObject();
  GUIAnimation& animation = widget.Add<GUIAnimation>();
};

TEST_P(GUIAnimationTest, SeveralCyclesEachBeginAndEndAndMayKeepTheGroundGained) {
  int begins = 0, ends = 0;
  animation.AnimationBeginEvent.Connect(*this, [&] { ++begins; });
  animation.AnimationEndEvent.Connect(*this, [&] { ++ends; });
  animation.playType = GUIAnimPlayType::Several;
  animation.loopCount = 3;
  // Three cycles of 40 end at 40 and not at 120 with these flags.
  animation.PlayGUIAnimation(GUIAnimType::MoveVertical, 40.0f, {false, false});
  Wait(5);
  EXPECT_EQ(begins, 3);
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(widget.LocalPosition().y, 40);
}

TEST_P(GUIAnimationTest, ALoopRunsUntilForcedAndThenRestsWhereItBegan) {
  animation.playType = GUIAnimPlayType::Loop;
  animation.PlayGUIAnimation(GUIAnimType::Zoom, 1.0f);
  Wait(0.5);
  // Zooming by 1 goes from scale 1 to 2, so half a second gives 1.5, give or take a frame.
  EXPECT_NEAR(widget.LocalScale().x, 1.5f, 0.08f);
  animation.PlayGUIAnimation();
  Wait(3.5);
  EXPECT_GT(widget.LocalScale().x, 1);
  animation.ForceEndAnim();
  Wait(0.5);
  EXPECT_EQ(widget.LocalScale(), Vec3(1));
}

TEST_P(GUIAnimationTest, ABlinkShowsForItsShareOfTheCycle) {
  animation.PlayGUIAnimation(GUIAnimType::Blink, 0.5f);
  for (const float scale : {1, 0, 1}) {
    // The looks fall at 0.4, 0.8 and 1.2 s: within the shown half, within the hidden half, and
    // after the end, when the widget is visible again.
    Wait(0.4);
    EXPECT_EQ(widget.LocalScale().x, scale);
  }
}

TEST_P(GUIAnimationTest, ACountEndsOnItsLastNumberInEitherDirection) {
  auto& label = widget.Add<Label>();
  animation.toInt = 100;
  for (const bool reversed : {false, true}) {
    animation.PlayGUIAnimation(GUIAnimType::ScrollInt, Ref(label), {reversed});
    Wait(0.5);
    EXPECT_NEAR(std::stoi(label.Text()), 50, 8);
    Wait(1);
    EXPECT_EQ(label.Text(), reversed ? "0" : "100");
  }
}

TEST_P(GUIAnimationTest, NothingPlaysWithAValueOfTheWrongKindOrWithoutACurve) {
  animation.AnimationBeginEvent.Connect(*this, [] { ADD_FAILURE(); });
  animation.PlayGUIAnimation(GUIAnimType::RotateZ, "ninety");
  // A curve with a single key has no length and counts as none, so the begin event must not fire
  // even for a valid float.
  animation.animCurve = {{0, 1}};
  animation.PlayGUIAnimation(GUIAnimType::RotateZ, 90.0f);
  Wait(0.5);
  EXPECT_EQ(widget.LocalAngles(), Vec3(0));
}

INSTANTIATE_TEST_SUITE_P(BothModes, GUIAnimationTest, testing::Bool());
