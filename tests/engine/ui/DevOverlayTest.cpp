/*
 * Checks that ImGui panels share screen, touches and keyboard with the game. A panel exists only
 * while a handler is connected to onPanels, and that handler rebuilds it each frame from the
 * fixture's fields. Tests steer it through those fields and simulated input, and must let frames
 * pass before they look at the result.
 */
#include <imgui.h>

#include "engine/device/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DevOverlay.h"
#include "support/EngineTest.h"

namespace {

class DevOverlayTest : public EngineTest {
 protected:
  /// A red panel over the top left corner, with a button above a field.
  void ShowPanel() {
    DevOverlay::Current().onPanels.Connect(*this, [this] {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({200, 200});
      ImGui::PushStyleColor(ImGuiCol_WindowBg, IM_COL32(255, 0, 0, 255));
      ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoDecoration);
      // Throws between Begin and End, so the open window and the pushed colour are left for the
      // overlay to clear up.
      if (fails) throw std::runtime_error("broken panel");
      clicks += ImGui::Button("Go", {100, 50});
      ImGui::InputText("##Field", typed.data(), typed.size());
      ImGui::End();
      ImGui::PopStyleColor();
    });
    // ImGui finds the window under the pointer from the frame before, so a new panel needs a frame
    // before it can be touched.
    Frames(2);
  }

  /// Says whether the overlay had the finger.
  bool Tap(Vec2 pixel) {
    Input::Current().FingerDown(pixel);
    Frames();
    // Must be read while the finger is down, after a frame in which the overlay could take it.
    const bool hadPointer = DevOverlay::Current().HasPointer();
    Input::Current().FingerUp();
    Frames(2);
    return hadPointer;
  }

  // Pixels count up from the bottom, whereas ImGui places the panel from the top left, so a large
  // y is near the panel's top. An ImGui unit spans more than one pixel: 300 still lies on a panel
  // 200 wide.
  static constexpr Vec2 kButton{90, 1220}, kField{90, 1140}, kPanel{300, 960}, kOutside{600, 300};
  int clicks = 0;
  bool fails = false;
  std::array<char, 16> typed{};
};

TEST_F(DevOverlayTest, TakesTouchesAndTypingOnlyOnItsPanels) {
  int clicksBelow = 0;
  SceneObject& canvas = NewObject().Add<Canvas>().Object();
  AddRect(canvas, "Below").Stretch().Object().Add<Button>().onClick.Connect(*this, [&] { ++clicksBelow; });
  ShowPanel();
  EXPECT_FALSE(Tap(kOutside));
  EXPECT_TRUE(Tap(kButton));
  EXPECT_EQ(clicks, 1);
  // Still 1 from the tap outside, so the button that fills the canvas did not get the tap on the
  // panel.
  EXPECT_EQ(clicksBelow, 1);

  Tap(kField);
  Input::Current().Type("helpp");
  Frames();
  Input::Current().Press(Key::Backspace);
  Frames();
  EXPECT_TRUE(DevOverlay::Current().HasKeyboard());
  EXPECT_STREQ(typed.data(), "help");
}

TEST_F(DevOverlayTest, ShowsOnlyWhileSomeoneListens) {
  const auto isRed = [](Vec2 at) { return Renderer::Current().Screenshot()->At(at.x, at.y) == colors::kRed; };
  Frames();
  // No context is created before the first listener arrives.
  EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);

  ShowPanel();
  EXPECT_TRUE(isRed(kPanel));
  EXPECT_FALSE(isRed(kOutside));

  DevOverlay::Current().onPanels.Disconnect(*this);
  EXPECT_FALSE(Tap(kButton));
  EXPECT_FALSE(isRed(kPanel));
}

TEST_F(DevOverlayTest, OutlivesAPanelThatThrowsHalfWay) {
  ShowPanel();
  fails = true;
  Frames();
  // Takes the exception out of the log while checking that there was just one.
  EXPECT_EQ(std::exchange(log.exceptions, {}).size(), 1);
  fails = false;
  // Works only if the broken frame left ImGui's stacks balanced.
  Tap(kButton);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
