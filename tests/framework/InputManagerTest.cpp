/*
 * Checks the events that InputManager makes of raw touches, and its rays from the screen to a
 * collider. The fixture writes each event with its finger's number into one string, so a single
 * comparison proves which events came, in what order, and that no others did. The manager looks at
 * the touches once a frame, so tests pass a frame after each step they want to see.
 */
#include <imgui.h>

#include "engine/render/Camera.h"
#include "engine/scene/Trigger.h"
#include "engine/ui/DevOverlay.h"
#include "framework/input/InputManager.h"
#include "support/EngineTest.h"

namespace {

class FingerEvents : public EngineTest {
 protected:
  FingerEvents() {
    auto& manager = NewObject().Add<RUverevave::InputManager>();
    const auto note = [this](const char* name) {
      // The trailing pack swallows the other arguments, so one lambda fits signals with different
      // signatures.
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
  // The first movement only begins the drag. The second is the first to be reported as a move.
  for (const float x : {20.f, 30.f}) {
    input.FingerMove({x, 10});
    Frames();
  }
  Frames();
  // A cancelled touch still ends the drag and lifts the finger, so listeners are not left waiting.
  // It is not a tap.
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
  // The tap is reported before the finger's up. Finger 1 gets its own drag, untouched by the other
  // one lifting.
  EXPECT_EQ(heard, "down0 down1 tap0 up0 begin1 move1 ");
}

TEST_F(FingerEvents, ATouchBelongsToADeveloperPanelOnlyIfItBeginsThere) {
  DevOverlay::Current().onPanels.Connect(*this, [] {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({200, 200});
    ImGui::Begin("Panel");
    ImGui::End();
  });
  // The panel must have been shown in an earlier frame before ImGui can claim a touch on it.
  Frames(2);
  const auto drag = [this](Vec2 from, Vec2 to) {
    input.FingerDown(from);
    Frames();
    input.FingerMove(to);
    Frames();
    input.FingerUp();
    Frames(2);
    // Empties the record, so the next drag is judged by its own events.
    return std::exchange(heard, "");
  };
  constexpr Vec2 kOnPanel{100, 1100}, kOutside{600, 300};
  // Leaving the panel does not hand the touch to the game, just as a drag from outside is not lost
  // on entering it.
  EXPECT_EQ(drag(kOnPanel, kOutside), "");
  EXPECT_EQ(drag(kOutside, kOnPanel), "down0 begin0 end0 up0 ");
}

TEST_F(FingerEvents, AFingersRayMeetsTheNearFaceOfAColliderWithinReach) {
  using RUverevave::InputManager;
  const Camera& camera = NewObject().Add<Camera>();
  Trigger& box = NewObject().Add<Trigger>(Vec3(2));
  box.Object().SetPosition({0, 0, 10});
  const Vec2 middle = Device::Current().ScreenSize() / 2.f;
  // The box is 2 deep and centred at 10, so its near face is at 9.
  EXPECT_NEAR(InputManager::GetRayCastPosition(middle, camera, box).z, 9, 1e-3);
  EXPECT_TRUE(InputManager::RayCastOnCollider(middle, camera, box));
  // A miss is told by the lowest float in each component, so callers must compare before using the
  // point.
  EXPECT_EQ(InputManager::GetRayCastPosition({0, 0}, camera, box),
            Vec3(std::numeric_limits<float>::lowest()));
  // Still straight ahead, but with its near face at 1009 it is too far for the ray.
  box.Object().SetPosition({0, 0, 1010});
  EXPECT_FALSE(InputManager::RayCastOnCollider(middle, camera, box));
}

}  // namespace
