/*
 * Tests small layout components on bare screens, without launching the game. Each test builds its
 * rects, lets frames or time pass so that the components act, and then reads back sizes,
 * positions, scales or parents. Input and device are shared state, set through Current() before
 * the frames that are to notice them.
 */
#include "engine/device/Input.h"
#include "engine/ui/Button.h"
#include "screens/core/ButtonResponsive.h"
#include "screens/core/CheckNotch.h"
#include "screens/core/HeaderHeightDetect.h"
#include "screens/core/UIHelper.h"
#include "support/EngineTest.h"

using LayoutWidgetsTest = EngineTest;

TEST_F(LayoutWidgetsTest, PanelsGiveWayToANotchByHowTheyAreAnchored) {
  Device::Current().screenSize = {900, 1600};
  for (const int notch : {0, 80}) {
    Device::Current().topInset = notch;
    // A new screen is built for each inset, so the components start with that inset in place.
    SceneObject& root = NewScreen();
    UiRect& hanging = AddRect(root, "Hanging").Dock(anchor::kTop, 100).SetPivot(anchor::kBottom);
    UiRect& bar = AddRect(root, "Bar").Dock(anchor::kTop, 100);
    UiRect& page = AddRect(root, "Page").Stretch();
    UiRect& nudged = AddRect(root, "Nudged");
    for (UiRect* rect : {&hanging, &bar, &page}) rect->Object().Add<CheckNotch>();
    nudged.Object().Add<CheckNotch2>().rtransfrom = nudged;
    Frames();

    // The screen's 1600 pixels span 1920 layout units, a factor of 1.2, so a notch of 80 pixels
    // takes 96 units. The hanging panel moves down by that, the bar grows by it and the page loses
    // it, while the nudged rect moves by a fixed 50.
    const float band = notch == 0 ? 0 : 96;
    EXPECT_NEAR(hanging.AnchoredPosition().y, -band, 0.01f);
    EXPECT_NEAR(bar.Size().y, 100 + band, 0.01f);
    EXPECT_NEAR(page.Size().y, 1920 - band, 0.01f);
    EXPECT_NEAR(nudged.AnchoredPosition().y, notch == 0 ? 0 : -50, 0.01f);
  }
}

TEST_F(LayoutWidgetsTest, APressedButtonShrinksAndReturnsToItsSize) {
  SceneObject& button = AddRect(NewScreen(), "Button").Object();
  button.Add<Button>();
  button.Add<ButtonResponsive>();
  Frames();
  Input::Current().FingerDown({360, 640});
  Wait(0.3);
  EXPECT_TRUE(UIHelper::IsPointerOverUIObject());
  EXPECT_FLOAT_EQ(button.LocalScale().x, 1 / 1.2f);
  Input::Current().FingerUp();
  Wait(0.3);
  EXPECT_EQ(button.LocalScale(), Vec3(1));

  // A press while it is still growing back does not shrink it from there.
  Input::Current().FingerDown({360, 640});
  Wait(0.3);
  Input::Current().FingerUp();
  // Just enough for the release to be noticed, far less than the 0.3 seconds the button was given
  // above to grow back.
  Frames();
  Input::Current().FingerDown({360, 640});
  Wait(0.3);
  EXPECT_EQ(button.LocalScale(), Vec3(1));
  Input::Current().FingerUp();
}

TEST_F(LayoutWidgetsTest, AHeaderIsPinnedWhileItsPlaceIsScrolledAway) {
  SceneObject& root = NewScreen();
  UiRect& viewport = AddRect(root, "Viewport").Stretch().MovePivot(anchor::kTop);
  UiRect& place = AddRect(viewport.Object(), "Place").Dock(anchor::kTop, 100);
  auto& detect = place.Object().Add<HeaderHeightDetect>();
  detect.viewport = viewport;
  detect.catalogHeaderParent = place.Object();
  detect.catalogHeader = AddRect(place.Object(), "Header").Object();
  detect.btnGoToTop = root.AddChild("Top");
  detect.minBound = 40;

  // The place is 100 high and minBound is 40, so the switch lies at 60: scrolled by 59 there are
  // 41 left and the header stays, by 61 there are 39 and it is pinned. Going back to 0 shows that
  // the pin is undone.
  for (const auto& [scrolled, pinned] : {std::pair{59, false}, {61, true}, {0, false}}) {
    place.SetAnchoredPosition({0, scrolled});
    Frames();
    // Pinning is a change of parent, from the place to the viewport that does not scroll with it.
    EXPECT_EQ(detect.catalogHeader->Parent(), &(pinned ? viewport : place).Object());
    EXPECT_EQ(detect.btnGoToTop->IsActive(), pinned);
  }
}
