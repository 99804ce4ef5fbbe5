/*
 * Drives buttons, toggles, sliders and text fields through simulated touches and keys, then reads
 * back their state, their signals and what ui_probe finds visible. Touches are given in screen
 * pixels while rectangles are sized in canvas units, and one pixel is two units here. The
 * fixture's button sits in the middle of the screen and counts its clicks, so several tests prove
 * that a touch was refused by a count that has not moved.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetGroup.h"
#include "support/WidgetTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

class ControlTest : public WidgetTest {
 protected:
  ControlTest() {
    button.onClick.Connect(*this, [this] { ++clicks; });
  }

  Button& button = AddRect(root, "OK").Object().Add<Button>();
  int clicks = 0;
};

// Covers each way a press can end. Moving 20 pixels is 40 units and stays within the button,
// whereas 100 pixels leaves it and gives up the click.
TEST_F(ControlTest, AClickNeedsTheFingerToLiftOnAUsableButton) {
  // A progress bar on the button passes the press on.
  AddRect(button.Object(), "Bar").Stretch().Object().Add<Slider>().SetInteractable(false);
  Down(kMiddle);
  EXPECT_EQ(button.Box().tint, button.pressedTint);
  MoveBy({20, 0});
  Up();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.Box().tint, colors::kWhite);

  Drag(kMiddle, {100, 0});
  Down(kMiddle);
  // Pausing drops the press, so no click follows from a finger that was down at that moment.
  engine->SetPaused(true);
  Frames();
  EXPECT_FALSE(button.IsPressed());
  button.SetInteractable(false);
  Tap(kMiddle);
  button.SetInteractable(true);
  root.Add<WidgetGroup>().interactable = false;
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTest, AHigherCanvasBlocksTouchesAndAnOpaqueOneHidesWhatIsBehind) {
  button.Object().AddChild("Text").Add<Label>("<color=red>Go</color>");
  SceneObject& popup = root.AddChild("Popup");
  // As first sibling the popup would lie below the button. Only the sorting order of its canvas
  // lifts it above.
  popup.SetSiblingIndex(0);
  auto& canvas = popup.Add<Canvas>(1);
  auto& shade = popup.Add<Image>(colors::kBlack.WithAlpha(0.5f));
  Tap(kMiddle);
  EXPECT_EQ(clicks, 0);
  // Touch and sight are judged apart: the half transparent shade takes the button's touches but
  // leaves its text visible.
  EXPECT_FALSE(ui_probe::TouchPoint("OK"));
  EXPECT_THAT(ui_probe::VisibleTexts(), ElementsAre("Go"));

  shade.color.a = 1;
  EXPECT_THAT(ui_probe::VisibleButtonNames(), IsEmpty());
  canvas.sortingOrder = -1;
  Tap("OK");
  canvas.sortingOrder = 1;
  // The popup is on top again, but its group now lets touches through to the button.
  popup.Add<WidgetGroup>().blocksTouches = false;
  Tap(kMiddle);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlTest, AButtonMayVanishDuringAPressOrItsOwnClick) {
  Down(kMiddle);
  button.Object().SetActive(false);
  // Showing the button again does not revive the press that hiding it ended.
  button.Object().SetActive(true);
  Up();
  EXPECT_EQ(clicks, 0);

  // The button is gone before its own signal has finished, so the code that sends the click must
  // not rely on it afterwards.
  button.onClick.Connect(*this, [this] { button.Object().DestroyNow(); });
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);

  SceneObject& other = AddRect(root, "Other").Object().Add<Button>().Object();
  Down(kMiddle);
  other.Destroy();
  // The pressed object is destroyed in mid-press, and the rest of the touch must cope without it.
  MoveBy({5, 5});
  Up();
}

TEST_F(ControlTest, OneToggleOfAGroupIsOn) {
  auto& group = root.Add<ToggleGroup>();
  std::vector<std::string> changes;
  for (const std::string name : {"A", "B"}) {
    auto& toggle =
        AddRect(root, name).SetAnchoredPosition({name == "A" ? -200 : 200, 0}).Object().Add<Toggle>();
    toggle.SetGroup(&group);
    toggle.SetMarks(&toggle.Object().AddChild("Mark").Add<Label>(name).Object());
    // The name is captured by value because the loop variable is gone when the signal fires.
    toggle.onChanged.Connect(*this, [&, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
  }
  for (const char* name : {"A", "B", "B"}) Tap(name);
  // The old toggle reports off before the new one reports on. The second tap on B changes nothing,
  // as a tap cannot turn off the one that is on.
  EXPECT_THAT(changes, ElementsAre("A on", "A off", "B on"));
  EXPECT_THAT(ui_probe::VisibleTexts(), ElementsAre("B"));
}

TEST_F(ControlTest, ASliderFollowsTheFingerWithinItsRange) {
  auto& slider = AddRect(root, "Slider").SetSize({400, 60}).Object().Add<Slider>();
  UiRect& fill = AddRect(slider.Object(), "Fill");
  slider.SetParts(&fill);
  slider.SetRange(10, 20);
  Down(kMiddle - Vec2(50, 0));
  // 50 pixels left of the middle is 100 units into a slider of 400, a quarter of the way from 10
  // to 20.
  EXPECT_NEAR(slider.Value(), 12.5, 0.01);
  EXPECT_THAT(fill.Size(), IsAt(100, 60));
  MoveBy({250, 100});
  // The finger ends 400 units right of the middle, past the slider's end at 200, so the value is
  // clamped. Its height no longer matters once the press has begun.
  EXPECT_EQ(slider.Value(), 20);
}

TEST_F(ControlTest, AFieldTakesWholeCharactersWhileItHasTheKeyboard) {
  auto& field = AddRect(root, "Name").SetSize({600, 100}).Object().Add<TextField>();
  field.Placeholder().SetText("Your name");
  field.lengthLimit = 4;
  std::string submitted;
  field.onSubmitted.Connect(*this, [&](const std::string& text) { submitted = text; });
  const auto type = [&](std::string_view text) {
    Input::Current().Type(text);
    Frames();
  };
  type("x");
  EXPECT_THAT(ui_probe::VisibleTexts(), ElementsAre("Your name"));

  Tap("Name");
  type("Zo\në日本");
  // The line feed is dropped and the limit of 4 counts characters, not bytes, so 本 is cut off.
  EXPECT_THAT(ui_probe::VisibleTexts(), ElementsAre("Zoë日"));
  Input::Current().Press(Key::Backspace);
  Input::Current().Press(Key::Enter);
  Frames();
  EXPECT_EQ(submitted, "Zoë");
  EXPECT_FALSE(field.IsFocused());

  Tap("Name");
  // A tap elsewhere takes the keyboard away, so the next "x" is lost.
  Tap(Vec2(10, 10));
  type("x");
  EXPECT_EQ(field.Text(), "Zoë");
}
