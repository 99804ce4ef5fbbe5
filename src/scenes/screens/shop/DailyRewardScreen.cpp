// The daily reward: six small tiles and a wide one for the last day.

#include "profile/economy/DailyRewardLogic.h"
#include "profile/economy/ShopItems.h"
#include "profile/economy/UIDailyReward.h"
#include "scenes/screens/shop/ShopPieces.h"
#include "scenes/screens/shop/ShopScreens.h"

namespace {

constexpr int kColumns = 3;
constexpr float kTileGap = 22, kTileRadius = 40;
constexpr Vec2 kTileSize{260, 280};
// The calendar has three rows as well as three columns, so one formula serves both sides: 3 * 260
// + 2 * 22 = 824 wide and 3 * 280 + 2 * 22 = 928 high.
constexpr Vec2 kCalendarSize = kTileSize * float(kColumns) + kTileGap * (kColumns - 1);
constexpr Color kGrandTile = Color::Hex(0xE2D6FF), kLitTop = Color::Hex(0xFFF0B8);

void AddPrize(SceneObject& tile, const DailyReward& reward) {
  constexpr int kHeap = 100, kChest = 500;
  SceneObject& row = kit::Row(tile, 40);
  // Item pictures are 204 high against 136 for the diamond icon, so a row that has any is lowered
  // by 26, away from the day's caption at the top.
  RectOf(row).SetAnchoredPosition({0, reward.items.empty() ? 0 : -26});
  if (reward.diamonds > 0) {
    // The larger limit is tested first: 500 and more show the chest, 100 to 499 the heap, 1 to 99
    // a single diamond.
    kit::Icon(row,
              reward.diamonds >= kChest  ? "chest"
              : reward.diamonds >= kHeap ? "diamonds"
                                         : "diamond",
              136);
  }
  for (const auto id : reward.items) {
    // An id that finds no shop item adds no picture, and the rest of the row is still built.
    if (const auto item = shop_items::WithId(id))
      shop_items::ShowIcon(kit::Picture(row, {}, Vec2(204)), *item);
  }
}

UIDailyReward::Day AddDay(SceneObject& calendar, int index) {
  const auto& rewards = DailyRewardLogic::Rewards();
  const bool isLast = index + 1 == std::ssize(rewards);
  const Vec2 size{isLast ? kCalendarSize.x : kTileSize.x, kTileSize.y};
  // Index 4 is column 1, row 1: (282, 302) + (130, 140) = (412, 442). The last tile, index 6,
  // falls in column 0 of row 2, and half its own width puts it at 412, the middle of 824. It fits
  // only while the days before it fill whole rows.
  const Vec2 middle = Vec2(index % kColumns, index / kColumns) * (kTileSize + kTileGap) + size / 2.0f;
  SceneObject& tile = kit::Panel(calendar, size, isLast ? kGrandTile : kit::kMist, kTileRadius).Object();
  // Rows are counted downwards but y grows upwards from the top left anchor, hence the minus.
  RectOf(tile).PlaceCenter(anchor::kTopLeft, {middle.x, -middle.y}, size);

  UIDailyReward::Day day;
  // The lit look covers the whole base tile. It is added before the texts and the prize, so that
  // they are drawn over it.
  day.panel = kit::Panel(tile, {}, kLitTop, kTileRadius);
  day.panel->bottomColor = kit::kYellow;
  day.panel->Box().Stretch();
  day.dayText = kit::Value(tile, "", kit::kSmallSize);
  day.dayText->Box().Dock(anchor::kTop, 60, {12, 12, 12, 0});
  AddPrize(tile, rewards[index]);
  day.diamondRewardText = kit::Value(tile, "");
  day.diamondRewardText->Box().Dock(anchor::kBottom, 66, {.bottom = 8});
  day.effect_flyfires = Twinkles(tile, colors::kWhite, 52);

  // Added after the prize and its texts, so that the half-clear white fades them all. The tick is
  // a child of the veil, and the one reference in checkMark switches both.
  Image& veil = kit::Panel(tile, {}, colors::kWhite.WithAlpha(0.5f), kTileRadius);
  day.checkMark = veil.Box().Stretch().Object();
  Tick(veil.Object(), 84).Box().Place(anchor::kBottom, {0, 18}, Vec2(84));
  // The pulse adds 12 to the width of any tile: a scale of about 1.046 for 260, but only 1.015 for
  // 824. One fixed scale would make the wide tile swell far more.
  const float swollen = 1 + 12 / size.x;
  day.scaleTween = Repeat(tile, AnimationClip::Channel::Scale,
                          {{0, 1}, {0.6f, swollen, Ease::InOutSine}, {1.2f, 1, Ease::InOutSine}});
  return day;
}

// The prize fills the same holder as the calendar, and its two pictures lie on one spot. All start
// without a sprite and none is hidden here, so the view has to choose what shows.
void AddWonItem(SceneObject& holder, UIDailyReward& view) {
  view.rewardGroup = AddRect(holder, "Won").Stretch().Object();
  Rays(*view.rewardGroup, 760, kit::kYellow);
  view.rewardWeapon = kit::Picture(*view.rewardGroup, {}, Vec2(480)).Object();
  view.rewardMC = kit::Picture(*view.rewardGroup, {}, Vec2(480)).Object();
}

void AddButtons(SceneObject& card, UIDailyReward& view) {
  // Double gives part of its width to its icon, so it is the wider, and the pair spans nearly the card: in
  // the longer languages, each caption keeps nearly the size that it has in English.
  constexpr float kHeight = 136, kGap = 24, kSpan = 872;
  constexpr Vec2 kReceiveSize{370, kHeight}, kDoubleSize{kSpan - kGap - kReceiveSize.x, kHeight};
  // Receive is centred at -251 and Double, 478 wide, at 197. They cover -436 to -66 and -42 to
  // 436, which leaves the gap of 24.
  constexpr Vec2 kReceiveAside{(kReceiveSize.x - kSpan) / 2, 0}, kDoubleAside{(kSpan - kDoubleSize.x) / 2, 0};
  // The buttons hang from the card's bottom edge, over this.
  kit::Space(card, 112);
  view.receiveButton = kit::TextButton(card, "Receive", {kit::kGreen, {}, kReceiveSize});
  view.receiveButton->Box().IgnoreLayout().PlaceCenter(
      anchor::kBottom, UIDailyReward::kLoneButtonPlace + kReceiveAside, kReceiveSize);
  view.receiveButton->onClick.Connect(view, &UIDailyReward::OnClick_Receive);
  view.doubleButton = kit::TextButton(card, "Double", {kit::kPurple, "video", kDoubleSize});
  view.doubleButton->Box().IgnoreLayout().PlaceCenter(
      anchor::kBottom, UIDailyReward::kLoneButtonPlace + kDoubleAside, kDoubleSize);
  view.doubleButton->onClick.Connect(view, &UIDailyReward::OnClick_Double);
  // Side by side, a caption that shrinks or wraps alone looks like a lesser choice.
  auto& captions = card.Add<kit::SharedTextSize>();
  captions.Add(kit::CaptionOf(*view.receiveButton));
  captions.Add(kit::CaptionOf(*view.doubleButton));
}

}  // namespace

void BuildDailyRewardScreen(SceneObject& root) {
  auto& view = root.Add<UIDailyReward>();
  SceneObject& card = kit::Popup(root);
  SceneObject& titles = kit::Column(card, 0);
  kit::Text(titles, "Daily reward", 72);
  kit::Text(titles, "Come back every day for a new gift!", kit::kSmallSize).color = kit::kSoftInk;

  SceneObject& holder = AddRect(card, "Holder").SetSize(kCalendarSize).Object();
  view.dailydGroup = AddRect(holder, "Days").Stretch().Object();
  // One tile is made for each reward, in order, so days[i] belongs to Rewards()[i].
  for (int i = 0; i < std::ssize(DailyRewardLogic::Rewards()); ++i)
    view.days.push_back(AddDay(*view.dailydGroup, i));
  AddWonItem(holder, view);
  AddButtons(card, view);
  kit::CloseButton(card).onClick.Connect(view, &UIDailyReward::OnClick_Close);
}
