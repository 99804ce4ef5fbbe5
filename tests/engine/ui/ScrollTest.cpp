/*
 * Checks scroll views and the list view built on them, from drags, glides and springs to nested
 * views and recycled cells. A touch moves the content directly, lifting the finger hands its speed
 * to a glide, and the time that Wait lets pass brings the content to rest. Drag holds still before
 * it lifts and so leaves no glide, whereas Down, MoveBy and Up in a row throw the content. Touches
 * are in pixels and offsets in units, two to a pixel.
 */
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "support/WidgetTest.h"

class ScrollTest : public WidgetTest {
 protected:
  // A window of 1000 on content of 5000 leaves offsets from 0 to 4000.
  ScrollTest() { view.Content().SetHeight(5000); }

  ScrollView& view = AddRect(root, "View").SetSize({1000, 1000}).Object().Add<ScrollView>();
};

TEST_F(ScrollTest, ContentFollowsTheFingerGlidesOnAndSpringsBackFromItsEnds) {
  Drag(kMiddle, {0, 200});
  Wait(1);
  EXPECT_NEAR(view.Offset(), 400, 1);
  EXPECT_NEAR(view.NormalizedPosition(), 0.1, 0.001);

  Down(kMiddle);
  MoveBy({0, 200});
  Up();
  // The finger lifts straight after moving, so its speed carries on past the 800 units reached by
  // dragging.
  EXPECT_GT(view.Velocity().y, 1000);
  Wait(4);
  EXPECT_GT(view.Offset(), 1300);
  EXPECT_EQ(view.Velocity().y, 0);

  view.SetNormalizedPosition(1);
  Down(kMiddle);
  MoveBy({0, 200});
  // The pull of 400 units beyond the end counts only in part, so the offset stays under 4300.
  EXPECT_THAT(view.Offset(), testing::AllOf(testing::Gt(4050), testing::Lt(4300)));
  Up();
  Wait(1);
  EXPECT_NEAR(view.Offset(), 4000, 0.1);

  Input::Current().Scroll(kMiddle, 100);
  Frames();
  // Unlike a drag, the wheel does not carry the content past its start.
  EXPECT_NEAR(view.Offset(), 0, 0.1);
}

TEST_F(ScrollTest, ATweenOfTheContentEndsTheGlide) {
  Down(kMiddle);
  MoveBy({0, 200});
  Up();
  Animate(view.Content()).MoveLocalYTo(1500, 0.2f);
  Wait(2);
  // The content's top is 500 above the window's middle at offset 0, so a local y of 1500 means
  // 1000. Had the glide gone on, it would have moved further.
  EXPECT_NEAR(view.Offset(), 1000, 0.1);
}

TEST_F(ScrollTest, NestedViewsShareDragsByDirectionAndADragIsNoClick) {
  auto& strip = AddRect(view.Content().Object(), "Strip")
                    .Dock(anchor::kTop, 1000)
                    .Object()
                    .Add<ScrollView>(kHorizontal);
  strip.Content().SetWidth(3000);
  auto& song = AddRect(strip.Content().Object(), "Song").Dock(anchor::kLeft, 1000).Object().Add<Button>();
  AddRect(strip.Content().Object(), "Far").Dock(anchor::kRight, 100).Object().Add<Button>();
  int clicks = 0;
  song.onClick.Connect(*this, [&] { ++clicks; });

  Drag(kMiddle, {-100, 30});
  // Each drag goes wholly to the view that scrolls along its main direction. The smaller part of
  // the movement is dropped, so both offsets are 200.
  Drag(kMiddle, {30, 100});
  EXPECT_NEAR(strip.Offset(), 200, 1);
  EXPECT_NEAR(view.Offset(), 200, 1);
  Tap(kMiddle + Vec2(0, 300));  // the part of the button that has scrolled out of the window
  EXPECT_EQ(clicks, 0);
  // A movement this small still counts as a tap.
  Drag(kMiddle, {3, 3});
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(ui_probe::VisibleButtonNames(), testing::ElementsAre("Song"));

  Down(kMiddle);
  MoveBy({-30, 0});
  // The strip has already claimed the drag when it vanishes, and the outer view must take over the
  // same finger: 200 + 200 is above 300.
  strip.Object().Destroy();
  MoveBy({0, 100});
  EXPECT_GT(view.Offset(), 300);
}

class ListTest : public WidgetTest, public testing::WithParamInterface<Axis> {
 protected:
  // With the spacing a header takes 50 and a row 100, so ten items take 50 + 9 * 100 = 950. Most
  // expected positions below follow from this.
  ListTest() {
    list.spacing = 10;
    for (const auto& [name, length] : {std::pair("Header", 40.0f), std::pair("Row", 90.0f)}) {
      // The length is copied into the lambda, which runs when a cell is built, after the loop has
      // ended.
      list.AddTemplate({name, [length = length](SceneObject& cell) {
                          RectOf(cell).Dock(GetParam() == kVertical ? anchor::kTop : anchor::kLeft, length);
                        }});
    }
  }

  /// Every tenth item is a header.
  void Show(int count, int available = std::numeric_limits<int>::max()) {
    list.Init(count, [available](ListView& view, int index) -> SceneObject* {
      // Returning null ends the list at this item, whatever count was given.
      if (index >= available) return nullptr;
      SceneObject& cell = view.NewCell(index % 10 == 0 ? "Header" : "Row");
      cell.tag = std::to_string(index);
      return &cell;
    });
  }
  /// From the window's start to the item's.
  float StartOf(int index) {
    const Ref<SceneObject> cell = list.CellAt(index);
    // Catches a reused cell that still shows another item.
    EXPECT_EQ(cell->tag, std::to_string(index));
    const Rect bounds = RectOf(*cell).BoundsIn(list.Viewport());
    // Bounds are measured from the middle of a window 1000 long, hence the 500.
    return GetParam() == kVertical ? 500 - bounds.max.y : 500 + bounds.min.x;
  }
  void ScrollBy(float units) {
    // Halves units into pixels. The finger moves up or left to bring later items into view.
    Drag(kMiddle, (GetParam() == kVertical ? Vec2(0, 0.5f) : Vec2(-0.5f, 0)) * units);
  }

  ListView& list = AddRect(root, "List").SetSize({1000, 1000}).Object().Add<ListView>(GetParam());
};

INSTANTIATE_TEST_SUITE_P(, ListTest, testing::Values(kVertical, kHorizontal));

TEST_P(ListTest, AFewCellsServeAnyNumberOfItems) {
  Show(100'000);
  EXPECT_NEAR(StartOf(2), 150, 0.1);
  ScrollBy(9500);
  // Ten groups of 950 lie before item 100.
  EXPECT_NEAR(StartOf(100), 0, 0.1);

  list.MoveTo(90'001, 30);
  EXPECT_NEAR(list.NormalizedPosition(), 0.9, 0.001);
  ScrollBy(-950);
  // Scrolling back by 950 passes ten items, so the item ten places earlier takes over the same
  // distance of 30.
  EXPECT_NEAR(StartOf(89'991), 30, 0.1);
  EXPECT_LT(list.Content().Object().ChildCount(), 30);
  EXPECT_EQ(list.Content().Object().GetAllInChildren<UiRect>().size(), list.Cells().size() + 1);
}

TEST_P(ListTest, JumpsAndDragsStopAtTheEnds) {
  Show(50);
  list.MoveTo(50);
  // One past the last item means the end, where a row of 90 starts at 1000 - 90 = 910.
  EXPECT_NEAR(StartOf(49), 910, 0.1);
  // An index below zero is ignored and leaves the list where it was.
  list.MoveTo(-1);
  EXPECT_NEAR(StartOf(49), 910, 0.1);
  ScrollBy(-20'000);
  Wait(1);
  EXPECT_NEAR(StartOf(0), 0, 0.1);

  Show(8);
  list.MoveTo(8);
  // Eight items take 740, less than the window, so there is nowhere to scroll.
  EXPECT_NEAR(StartOf(0), 0, 0.1);

  Show(1000, 20);
  ScrollBy(5000);
  Wait(1);
  EXPECT_NEAR(StartOf(19), 910, 0.1);
}

TEST_P(ListTest, ANewCountKeepsThePlaceWhileThatExists) {
  Show(100);
  list.MoveTo(55);
  SceneObject* const cell = list.CellAt(55);
  const auto deactivations = cell->Deactivations();
  list.SetCount(200, false);
  EXPECT_NEAR(StartOf(55), 0, 0.1);
  EXPECT_EQ(list.CellAt(55), cell);
  // The visible cell is kept as it is, not put away and fetched again.
  EXPECT_EQ(cell->Deactivations(), deactivations);

  // Item 55 no longer exists, so the list falls back to its new end.
  list.SetCount(20, false);
  EXPECT_NEAR(StartOf(19), 910, 0.1);
  list.SetCount(0);
  EXPECT_FALSE(cell->IsActive());
  // Dragging an empty list must leave no offset behind for the items that follow.
  ScrollBy(300);
  list.SetCount(3, false);
  EXPECT_NEAR(StartOf(0), 0, 0.1);
}

TEST_P(ListTest, ASnappingListGlidesWhileFastAndThenSettlesWithAnItemAtItsStart) {
  list.snapToItems = true;
  Show(100);
  const auto nearestStart = [&] {
    float nearest = std::numeric_limits<float>::infinity();
    for (const SceneObject* cell : list.Cells()) {
      const float start = StartOf(std::stoi(cell->tag));
      // Compares distances but keeps the sign, so a failure shows which side the item is on.
      if (std::abs(start) < std::abs(nearest)) nearest = start;
    }
    return nearest;
  };

  ScrollBy(430);  // held still before the finger lifts
  Wait(2);
  // Items start at 350 and 450, and 450 is the nearer to 430.
  EXPECT_NEAR(list.Offset(), 450, 0.01);
  EXPECT_EQ(list.Velocity(), Vec2());

  Down(kMiddle);
  MoveBy((GetParam() == kVertical ? Vec2(0, 0.5f) : Vec2(-0.5f, 0)) * 400.0f);
  Up();
  const float letGo = list.Offset();
  Wait(4);
  EXPECT_GT(list.Offset(), letGo + 100) << "a fast list glides on before it snaps";
  EXPECT_NEAR(nearestStart(), 0, 0.01);

  list.MoveTo(100);
  Wait(2);
  EXPECT_NEAR(StartOf(99), 910, 0.01) << "the end holds the list back from its item";
}

TEST_P(ListTest, ACellWithNoLengthOfItsOwnTakesTheItemSizeOfTheSettings) {
  list.AddTemplate({"Blank", [](SceneObject& cell) {
                      RectOf(cell).Dock(GetParam() == kVertical ? anchor::kTop : anchor::kLeft, 0);
                    }});
  list.Init(3,
            [](ListView& view, int index) {
              SceneObject& cell = view.NewCell(index == 1 ? "Blank" : "Row");
              cell.tag = std::to_string(index);
              return &cell;
            },
            {.itemSize = 200});
  EXPECT_NEAR(StartOf(1), 100, 0.1);
  // The blank cell takes 200 in all, so the next one starts at 100 + 200 and not at 310.
  EXPECT_NEAR(StartOf(2), 300, 0.1) << "the spacing is part of the size";
}
