/*
 * Feeds finger events to the input and checks the phases that frames show: a flick made between
 * two frames is spread over three, and pausing the engine cancels a finger still down.
 */
#include "engine/device/Input.h"
#include "support/EngineTest.h"

using InputTest = EngineTest;

TEST_F(InputTest, AFlickBetweenTwoFramesShowsEveryPhase) {
  Input& input = Input::Current();
  input.FingerDown({10, 10});
  input.FingerMove({15, 10});
  input.FingerMove({30, 10});
  input.FingerUp();

  // Both moves merge into one delta: 30 - 10 = 20.
  for (const auto& [phase, moved] :
       {std::pair{TouchPhase::Began, 0}, {TouchPhase::Moved, 20}, {TouchPhase::Ended, 0}}) {
    Frames();
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].phase, phase);
    EXPECT_EQ(input.Touches()[0].delta.x, moved);
  }
  Frames();
  EXPECT_TRUE(input.Touches().empty());
}

TEST_F(InputTest, GoingToTheBackgroundCancelsTheFinger) {
  Input::Current().FingerDown({10, 10});
  Frames();
  engine->SetPaused(true);
  Frames();
  EXPECT_EQ(Input::Current().Touches().at(0).phase, TouchPhase::Canceled);
}
