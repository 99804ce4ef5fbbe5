/*
 * Checks where rectangles end up when they are anchored, moved to another parent, or arranged by
 * rows, columns and grids. The canvas is 1080 by 1920 units on a screen half that size, so
 * Position() in pixels is half the distance in units from the bottom left corner.
 * AnchoredPosition() stays in units and counts from the anchor. Layouts answer at once when sizes
 * are read, while destroyed children go with the next frame.
 */
#include "engine/motion/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "support/WidgetTest.h"

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, AnchoredRectanglesFollowTheScreenAndKeepWhatATweenDid) {
  UiRect& bar = AddRect(root.AddChild("Plain"), "Bar").Dock(anchor::kTop, 200, Margins::All(20));
  UiRect& corner = AddRect(bar.Object(), "Corner").Place(anchor::kBottomRight, {-10, 10}, {50, 50});
  EXPECT_THAT(bar.Size(), IsAt(1040, 200));
  EXPECT_THAT(bar.OffsetMax(), IsAt(-20, -20));
  // The bar ends 20 units from the right and 220 from the top. With the offset of 10 the corner is
  // at (1050, 1710) units, hence (525, 855) pixels.
  EXPECT_THAT(corner.Object().Position(), IsAt(525, 855));

  Animate(corner).MoveTo({425, 855, 0}, 0.1f);
  Wait(0.2);
  // The tween moved it by 100 pixels, which is 200 units, from -10 to -210. That offset is what
  // survives the new screen size.
  EXPECT_THAT(corner.AnchoredPosition(), IsAt(-210, 10));

  Device::Current().screenSize = {1200, 1920};
  Frames();
  EXPECT_THAT(bar.Size(), IsAt(1160, 200));
  // At 1200 by 1920 a unit is a pixel: 1200 - 20 - 210 = 970.
  EXPECT_THAT(corner.Object().Position(), IsAt(970, 1710));

  root.Get<Canvas>()->SetMatch(0);
  // Matching the width alone keeps 1080 units across, so the height becomes 1920 * 1080 / 1200 =
  // 1728.
  EXPECT_THAT(RectOf(root).Size(), IsAt(1080, 1728));
}

TEST_F(LayoutTest, ANewParentKeepsTheAnchoredOrTheScreenPosition) {
  UiRect& panel = AddRect(root, "Panel").Place(anchor::kBottomLeft, {0, 0}, {400, 400});
  UiRect& badge = AddRect(root, "Badge").Place(anchor::kTopRight, {-10, -10}, {20, 20});
  badge.Object().SetParent(&panel.Object());
  // The anchored offset is kept and now counts from the panel's corner: (400 - 10) / 2 = 195.
  EXPECT_THAT(badge.Object().Position(), IsAt(195, 195));
  badge.Object().SetParent(&root, true);
  EXPECT_THAT(badge.Object().Position(), IsAt(195, 195));
  // Keeping the place on screen rewrites the offset instead: 390 - 1080 = -690 and 390 - 1920 =
  // -1530.
  EXPECT_THAT(badge.AnchoredPosition(), IsAt(-690, -1530));
}

TEST_F(LayoutTest, ARowSharesItsRoomAndClosesUpWhenAChildGoes) {
  SceneObject& row = AddRect(root, "Row").SetSize({1000, 200}).Object();
  row.Add<RowLayout>(10).padding = Margins::All(20);
  AddRect(row, "Background").Stretch().IgnoreLayout();
  UiRect& icon = AddRect(row, "Icon");
  UiRect& narrow = AddRect(row, "Narrow").SetFlexible(1);
  UiRect& wide = AddRect(row, "Wide").Stretch().SetFlexible(3);
  EXPECT_THAT(icon.AnchoredPosition(), IsAt(-430, 0));
  // Inside the padding there are 960 units. The icon takes 100 and two gaps take 20, which leaves
  // 840 to share as 1 to 3.
  EXPECT_THAT(narrow.Size(), IsAt(210, 100));
  EXPECT_THAT(wide.Size(), IsAt(630, 160));

  icon.Object().SetActive(false);
  // Without the icon and its gap, 950 units remain, and a quarter is 237.5.
  EXPECT_THAT(narrow.Size(), IsAt(237.5, 100));
  wide.Object().Destroy();
  Frames();
  EXPECT_THAT(narrow.Size(), IsAt(960, 100));
}

TEST_F(LayoutTest, NestedLayoutsGrowWithTheirContent) {
  UiRect& card = AddRect(root, "Card").SetWidth(400).FitContent(false, true);
  card.Object().Add<ColumnLayout>(10).stretchAcross = true;
  Label& label = AddRect(card.Object(), "Text").FitContent(false, true).Object().Add<Label>("Short");
  SceneObject& grid = AddRect(card.Object(), "Grid").FitContent(false, true).Object();
  grid.Add<GridLayout>(Vec2(120, 50), Vec2(20, 10));
  for (int i = 0; i < 4; ++i) AddRect(grid, "Cell");

  const float line = label.Box().Size().y;
  // Three cells of 120 and two gaps of 20 just fill 400, so four cells need two rows: 50 + 10 + 50
  // = 110.
  EXPECT_THAT(card.Size(), IsAt(400, line + 10 + 110));
  EXPECT_THAT(RectOf(grid.Child(3)).AnchoredPosition(), IsAt(-140, -30));

  label.SetText("A text that needs several lines");
  EXPECT_GT(label.Box().Size().y, 1.9f * line);
  EXPECT_THAT(card.Size(), IsAt(400, label.Box().Size().y + 10 + 110));
}

TEST_F(LayoutTest, OverflowingTextsAreReported) {
  AddRect(root, "Fits").FitContent(true, true).Object().Add<Label>("Just right");
  AddRect(root, "Tight").SetSize({200, 60}).Object().Add<Label>("Far too long for this box");
  // Centred on the right edge, so half of the box lies off the screen although the text fits the
  // box.
  AddRect(root, "Edge").PlaceCenter(anchor::kRight, {}, {600, 100}).Object().Add<Label>("Half gone");
  EXPECT_THAT(ui_probe::OverflowingTexts(),
              testing::ElementsAre("Tight: \"Far too long for this box\" runs out of its box",
                                   "Edge: \"Half gone\" runs off the screen"));
}
