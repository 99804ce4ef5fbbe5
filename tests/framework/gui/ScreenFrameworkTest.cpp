/*
 * Exercises screens from request to hiding or destruction, through the manager by index or
 * directly through a handler. A handler builds its view from a template when shown, then moves
 * through its statuses as simulated time passes. The view in use writes down the callbacks it
 * gets, which lets the tests check their order as well as the final state. The canvas order given
 * to a screen decides which one a back key press reaches first.
 */
#include "engine/device/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/GUI.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

struct NotingView : GUIBase {
  bool Show(const GUIParams& parameters) override {
    // Noted before the base class runs, because GUIBase::Show may already raise the showing
    // callbacks.
    notes.push_back("show " + parameters.Get<std::string>(0));
    const bool shown = GUIBase::Show(parameters);
    // Hiding from inside Show puts the request in the middle of the handler's own showing. Callers
    // that pass no second parameter rely on it reading as false.
    if (parameters.Get<bool>(1)) Hide({});
    return shown;
  }
  void OnBeginShowing() override { notes.emplace_back("begin showing"); }
  void OnEndShowing() override { notes.emplace_back("end showing"); }
  void OnEndHidding() override { notes.emplace_back("end hiding"); }
  void OnBackKeyAndroid() override { Hide({}); }

  std::vector<std::string> notes;
};

}  // namespace

class ScreenFrameworkTest : public EngineTest {
 protected:
  // The order serves as canvas order and as part of the name. The handler's index in the manager
  // is its place in listHandler, so the first screen added is number 0.
  GUIHandlerBase& AddScreen(int order = 1) {
    auto& handler = manager.Object().AddChild("Handler").Add<GUIHandlerBase>();
    handler.guiName = "Screen " + std::to_string(order);
    // The order is captured by value because the template runs later, when the screen is shown and
    // this call has returned.
    handler.guiTemplateObj = {handler.guiName, [order](SceneObject& root) {
                                root.Add<Canvas>(order);
                                root.Add<NotingView>();
                                AddRect(root, "Panel").SetAnchoredPosition({10, 20});
                              }};
    manager.listHandler.emplace_back(handler);
    return handler;
  }
  GUIHandlerBase& AddSlidingScreen() {
    GUIHandlerBase& handler = AddScreen();
    handler.guiAnimType = GUIAnimationType::Scripting;
    handler.showAnim = handler.hideAnim = GUIAnimShowHide::MoveHorizontal;
    // The curves give the share of the full offset over half a second: showing goes from 1 to 0,
    // ending at the resting place, and hiding goes from 0 to 1.
    handler.showCurve = {{0, 1}, {0.5f, 0}};
    handler.hideCurve = {{0, 0}, {0.5f, 1}};
    return handler;
  }
  void PressBack() {
    Input::Current().Press(Key::Back);
    Frames();
  }

  GUIManager& manager = NewObject().Add<GUIManager>();
};

TEST_F(ScreenFrameworkTest, AScreenWithoutATransitionIsShownAtOnceAndOnlyOnce) {
  AddScreen();
  // Numbers -1 and 9 are out of range and the second 0 is already on screen, so a single "show 0"
  // is noted.
  for (const int number : {-1, 9, 0, 0}) manager.ShowGUI(number, {std::to_string(number)});
  EXPECT_TRUE(manager.IsShowed(0));
  EXPECT_THAT(manager.GetGUI<NotingView>(0)->notes, ElementsAre("show 0", "begin showing", "end showing"));
  EXPECT_EQ(manager.GetHandler(0)->guiObject->Parent()->name, "GUIRoot");
}

TEST_F(ScreenFrameworkTest, ATransitionCanBeReversedAndEndsExactlyInPlace) {
  GUIHandlerBase& handler = AddSlidingScreen();
  handler.Show({});
  const UiRect& panel = RectOf(handler.guiObject->Child(0));
  // The show curve starts at 1, which puts the panel a full 720 to the right of its resting x of
  // 10.
  EXPECT_FLOAT_EQ(panel.AnchoredPosition().x, 10 + 720);
  Wait(0.2);
  // Turned round after 0.2 s of a 0.5 s slide, and again while still hiding. The panel must land
  // exactly on (10, 20), so no offset may be left over from the abandoned moves.
  handler.Hide({});
  Wait(0.2);
  EXPECT_EQ(handler.status, GUIStatus::Hiding);
  handler.Show({});
  Wait(1);
  EXPECT_TRUE(handler.IsShowed());
  EXPECT_EQ(panel.AnchoredPosition(), Vec2(10, 20));
  EXPECT_THAT(handler.GetGUI<NotingView>()->notes, testing::Not(testing::Contains("end hiding")));
}

TEST_F(ScreenFrameworkTest, AViewThatHidesItselfWhileBeingShownEndsHidden) {
  GUIHandlerBase& handler = AddSlidingScreen();
  handler.Show({"", true});
  Wait(1);
  EXPECT_EQ(handler.status, GUIStatus::Hidden);
  EXPECT_FALSE(handler.guiObject->IsActive());
}

TEST_F(ScreenFrameworkTest, ShowingAgainInTimeCancelsTheDestruction) {
  GUIHandlerBase& handler = AddScreen();
  handler.hideAction = GUIHideAction::Destroy;
  handler.Show({});
  // The reference turns empty when its object is destroyed, which shows whether the first instance
  // survived.
  const Ref<SceneObject> instance = handler.guiObject;
  handler.Hide({});
  // Destruction is delayed: 0.1 s after hiding the instance can still be kept, while 0.25 s is
  // long enough for it to go. Showing after that builds a new one.
  Wait(0.1);
  handler.Show({});
  Wait(1);
  ASSERT_TRUE(instance && handler.IsShowed());

  handler.Hide({});
  Wait(0.25);
  EXPECT_FALSE(instance);
  EXPECT_TRUE(handler.Show({}));
  EXPECT_TRUE(handler.guiObject->IsActive());
}

TEST_F(ScreenFrameworkTest, OnePressOfTheBackKeyClosesOnlyTheTopScreen) {
  GUIHandlerBase &top = AddScreen(2), &below = AddScreen(1), &bystander = AddScreen(3);
  // The bystander has the highest order, yet the key passes it by, so the screen of order 2 counts
  // as the top one.
  bystander.processBackKey = false;
  for (GUIHandlerBase* handler : {&top, &below, &bystander}) handler->Show({});
  Frames();
  PressBack();
  EXPECT_FALSE(top.IsShowed());
  EXPECT_TRUE(below.IsShowed());
  PressBack();
  EXPECT_FALSE(below.IsShowed());
  EXPECT_TRUE(bystander.IsShowed());
}

TEST_F(ScreenFrameworkTest, ATemplateThatFailsLeavesNoScreenBehind) {
  GUIHandlerBase& handler = AddScreen();
  // The failure must come back as a false result with the error logged, and the half-built object
  // must not stay under the root.
  handler.guiTemplateObj.build = [](SceneObject&) { throw std::runtime_error("broken"); };
  EXPECT_FALSE(handler.Show({}));
  EXPECT_THAT(log.errors, ElementsAre("Error:broken"));
  EXPECT_TRUE(log.Has("Invalid status!"));
  EXPECT_EQ(handler.rootGUI->ChildCount(), 0u);
}

TEST_F(ScreenFrameworkTest, AWideScreenIsMatchedByItsHeight) {
  GUIHandlerBase& handler = AddScreen();
  // 1920/1080 is about 1.78 and is matched by width (0); 1800/1080 is about 1.67, relatively
  // wider, and is matched by height (1). The screen is hidden in between so that the next Show
  // picks up the new size.
  for (const auto& [height, match] : {std::pair{1920, 0}, {1800, 1}}) {
    Device::Current().screenSize = {1080, height};
    handler.Show({});
    EXPECT_EQ(handler.guiCanvas->Match(), match);
    handler.Hide({});
  }
}

TEST_F(ScreenFrameworkTest, AnActionForAllButtonsComesFromEveryButtonOfTheViewHiddenOrNot) {
  auto& view = NewObject().Add<NotingView>();
  SceneObject& panel = view.Object().AddChild("Panel");
  const std::vector<Ref<Button>> buttons{view.Object().AddChild("Close").Add<Button>(),
                                         panel.AddChild("Deep").Add<Button>()};
  // The button under the inactive panel must still get the action, while the one outside the view
  // must not, hence two clicks from three raises.
  panel.SetActive(false);
  Button& outside = NewObject().Add<Button>();
  int clicks = 0;
  view.AddActionToAllButton([&] { ++clicks; });
  for (const auto& button : buttons) button->onClick.Raise();
  outside.onClick.Raise();
  EXPECT_EQ(clicks, 2);
}
