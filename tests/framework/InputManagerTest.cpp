#include "framework/input/InputManager.h"
#include "support/EngineTest.h"

namespace {

class FingerEvents : public EngineTest {
 protected:
  FingerEvents() {
    auto& manager = NewObject().Add<RUverevave::InputManager>();
    const auto note = [this](const char* name) {
      return [this, name](int finger, auto...) { heard += fmt::format("{}{} ", name, finger); };
    };
    manager.OnFingerDown.Connect(*this, note("down"));
    manager.OnFingerUp.Connect(*this, note("up"));
    manager.OnFingerTap.Connect(*this, note("tap"));
    manager.OnFingerDragBegin.Connect(*this, note("begin"));
    manager.OnFingerDragMove.Connect(*this, note("move"));
    manager.OnFingerDragStand.Connect(*this, note("stand"));
    manager.OnFingerDragEnd.Connect(*this, note("end"));
  }

  Input& input = Input::Current();
  std::string heard;
};

TEST_F(FingerEvents, ADragBeginsMovesStandsAndEndsEvenWhenCancelled) {
  input.FingerDown({10, 10});
  Frames(2);
  for (const float x : {20.f, 30.f}) {
    input.FingerMove({x, 10});
    Frames();
  }
  Frames();
  input.CancelTouches();
  Frames();
  EXPECT_EQ(heard, "down0 begin0 move0 stand0 end0 up0 ");
}

TEST_F(FingerEvents, OneFingerTapsWhileAnotherDrags) {
  input.FingerDown({10, 10}, 0);
  input.FingerDown({50, 50}, 1);
  Frames();
  input.FingerUp(0);
  input.FingerMove({60, 50}, 1);
  Frames();
  input.FingerMove({70, 50}, 1);
  Frames();
  EXPECT_EQ(heard, "down0 down1 tap0 up0 begin1 move1 ");
}

}  // namespace
