/*
 * Opens the shop and inspects the cells of two tabs. For each cell it gathers the badges in view,
 * then compares their screen bounds and their place in the drawing order with those of the
 * picture. Bounds and order are read afresh after a tab is tapped, because they describe just what
 * is on screen at that moment.
 */
#include "engine/ui/Image.h"
#include "engine/ui/WidgetList.h"
#include "framework/startup/GSystem.h"
#include "profile/economy/ShopItemController.h"
#include "profile/records/UserData.h"
#include "support/game/GameTest.h"

namespace {

using ShopPiecesTest = GameTest;

constexpr int kKatana = 1, kCat = 9;

// The lock, the price and the equip marks of a cell: whichever are shown.
std::vector<const UiRect*> Badges(const ShopItemController& cell) {
  // The lock contributes its active children, not itself, while the two equip marks are taken as
  // they are.
  std::vector<const UiRect*> badges;
  for (const auto& part : cell.lockIcon->Children()) {
    if (part->IsActive()) badges.push_back(part->Get<UiRect>());
  }
  for (const SceneObject* mark : {&*cell.markEquipIcon, &*cell.markNotEquipIcon}) {
    if (mark->IsActive()) badges.push_back(mark->Get<UiRect>());
  }
  return badges;
}

TEST_F(ShopPiecesTest, EveryCellShowsItsPictureClearOfItsBadgesAndUnderThem) {
  LaunchGame();
  // Both items are added before the shop is shown, so its cells appear with a profile that already
  // owns them.
  GSystem::instance()->userData->AddShopItemToOwned(kKatana);
  GSystem::instance()->userData->AddShopItemToOwned(kCat);
  Play("abtest ABTEST_DAILYREWARD 1\nshow 14\nwait 1");
  for (const char* tab : {"Skins", "Blades"}) {
    SCOPED_TRACE(tab);
    Play(fmt::format("tap {}\nwait 1", tab));
    const auto cells = Scene::Current().FindAll<ShopItemController>();
    EXPECT_EQ(cells.size(), 12);
    const WidgetList widgets;
    // A rect's index in the list stands for its depth: a higher index means drawn later, and so on
    // top. The list is captured once for the whole tab.
    const auto drawnAt = [all = widgets.Uncovered()](const UiRect& rect) {
      return std::ranges::find(all, &rect, &WidgetList::Entry::rect) - all.begin();
    };
    for (const ShopItemController* cell : cells) {
      SCOPED_TRACE(cell->GetData()->DisplayName);
      const UiRect& picture = cell->png->Box();
      // A blade leans, so the corners of its picture stick out of the frame within which the blade keeps.
      const bool leans = cell->GetData()->Type != ShopData::kSkinType;
      const Rect bounds = (leans ? *picture.ParentRect() : picture).ScreenBounds();
      // Edge to edge is clear.
      const Rect shown{bounds.min + 0.5f, bounds.max - 0.5f};
      EXPECT_LE(shown.Height(), RectOf(*cell).ScreenBounds().Height());
      const auto badges = Badges(*cell);
      // Without this a cell with no badge would skip the loop below and pass untested.
      EXPECT_FALSE(badges.empty());
      for (const UiRect* badge : badges) {
        SCOPED_TRACE(badge->Object().name);
        // The picture was drawn in by half a pixel: one that ends at 50 counts up to 49.5, so a
        // badge starting at 50 does not meet it.
        EXPECT_TRUE(badge->ScreenBounds().Intersection(shown).IsEmpty());
        EXPECT_GT(drawnAt(*badge), drawnAt(picture));
      }
    }
  }
}

}  // namespace
