/*
 * Builds the leaderboard page as a tree of scene objects and hands the parts that change later to
 * a UILeaderboard component through its fields. The page body holds a login section and a rank
 * section in the same space; both are built up front and stored in the view. No scores are filled
 * in here: the list gets one named template for a row and one for a separator. A row carries a
 * FriendItemController of its own, whose fields are set in the same way.
 */
#include "engine/ui/ListView.h"
#include "profile/social/FriendItemController.h"
#include "profile/social/LoginBtnControl.h"
#include "profile/social/UILeaderboard.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/social/SocialPieces.h"
#include "scenes/screens/social/SocialScreens.h"

namespace {

// The song's name and the tabs stay above the lowered busy overlay.
constexpr float kSongHeight = 76, kTabsHeight = 140;
constexpr float kRowHeight = 140;

// Puts four marks on the same spot: slots 0 to 2 hold the medals and slot 3 a round plate. The
// rank text is a child of the plate, not of the cell, so it belongs to slot 3 alone.
void AddRankBadges(SceneObject& cell, FriendItemController& row) {
  SceneObject& place = AddRect(cell, "Rank").Place(anchor::kLeft, {20, 0}, Vec2(104)).Object();
  row.rankImage[0] = kit::Icon(place, "medal_gold", 104);
  row.rankImage[1] = kit::Icon(place, "medal_silver", 104);
  row.rankImage[2] = kit::Icon(place, "medal_bronze", 104);
  Image& plain = kit::Panel(place, Vec2(84), kit::kSoftInk, Image::kRound);
  row.rankImage[3] = plain;
  row.rankText = kit::Value(plain.Object(), "", 40);
  // Leaves 84 - 2 * 8 = 68 units each way for the number inside the plate.
  row.rankText->Box().Stretch(Margins::All(8));
}

void AddPortrait(SceneObject& cell, FriendItemController& row) {
  // The size 0 is a filler; Place sets the real 104 units on the next line.
  Image& avatar = kit::Icon(cell, "avatar", 0);
  avatar.Box().Place(anchor::kLeft, {144, 0}, Vec2(104));
  avatar.cornerRadius = Image::kRound;
  row.avatar = avatar;
  // Taken while the image still holds the placeholder icon, so the row can go back to it after
  // another picture has been set.
  row.originalAva = avatar.sprite;
  row.avatarLoading = kit::Spinner(avatar.Object(), 56);

  Image& flag = kit::Picture(avatar.Object(), {}, {});
  // The flag's centre lies 6 units in from the avatar's right edge, so with a width of 54 it
  // sticks out by 27 - 6 = 21 units.
  flag.Box().PlaceCenter(anchor::kBottomRight, {-6, 14}, {54, 36});
  row.flag = flag;
  row.flagGlyph = kit::Value(flag.Object(), "", 42);
  row.flagGlyph->color = colors::kWhite;
  row.flagGlyph->Box().SetSize({80, 64});
}

void BuildSeparator(SceneObject& cell) {
  // A separator is 48 units high and a row 140, so the list has to cope with cells of two heights.
  RectOf(cell).Dock(anchor::kTop, 48);
  SceneObject& dots = kit::Row(cell, 22);
  for (int i = 0; i < 3; ++i) kit::Panel(dots, Vec2(20), colors::kWhite, Image::kRound);
}

void AddLoginSection(SceneObject& body, UILeaderboard& view) {
  SceneObject& column = kit::Column(body, 44);
  RectOf(column).SetAnchoredPosition({0, 100});
  kit::Emblem(column, "trophy", kit::kYellow, 300);
  kit::Heading(column, "How do you rank?");
  kit::Paragraph(column, "Log in to compare scores and keep your progress safe.");
  kit::Space(column, 10);
  kit::PrimaryButton(column, "Log in", "login").onClick.Connect(view, &UILeaderboard::OnClick_LoginButton);
  view.loginSection = column;
}

void AddTabs(SceneObject& section, UILeaderboard& view) {
  SceneObject& tabs = kit::Row(section, 24);
  RectOf(tabs).Place(anchor::kTop, {0, -12}, {});
  auto& group = tabs.Add<ToggleGroup>();
  const auto addTab = [&](std::string_view id, void (UILeaderboard::*onChanged)()) -> Toggle& {
    Toggle& tab = kit::Tab(tabs, id, group, {400, 104});
    tab.disabledTint = colors::kWhite;
    // The new state is dropped because the handlers take no argument; one that needs it has to
    // read the toggle. onChanged is captured by value, since the parameter is gone by the time a
    // tab is pressed.
    tab.onChanged.Connect(view, [&view, onChanged](bool) { (view.*onChanged)(); });
    return tab;
  };
  view.toggleGlobal = addTab("Global", &UILeaderboard::OnToggleGlobal);
  view.toggleFriends = addTab("Friends", &UILeaderboard::OnToggleFriends);
}

void AddRankSection(SceneObject& body, UILeaderboard& view) {
  SceneObject& section = AddRect(body, "Ranking").Stretch({.top = kSongHeight}).Object();
  view.rankSection = section;
  AddTabs(section, view);

  // The list starts 76 + 140 = 216 units below the top of the body, clear of the song's name and
  // the tabs.
  auto& list = AddRect(section, "Rows").Stretch({.top = kTabsHeight}).Object().Add<ListView>();
  list.spacing = 16;
  list.startPadding = 12;
  list.endPadding = kit::kMargin;
  // Both template names come from UILeaderboard, so the view and this builder share one spelling.
  list.AddTemplate({UILeaderboard::kRowTemplate, BuildRankRow});
  list.AddTemplate({UILeaderboard::kSeparatorTemplate, BuildSeparator});
  view.loopListView = list;

  // A sibling of the list rather than a cell in it, so it can show while the list has no rows.
  SceneObject& notice = kit::Column(section);
  RectOf(notice).SetAnchoredPosition({0, 120});
  kit::Emblem(notice, "trophy", kit::kShade, 240);
  kit::Paragraph(notice, "No scores to show");
  view.emptyNotice = notice;
}

}  // namespace

void BuildRankRow(SceneObject& cell) {
  RectOf(cell).Dock(anchor::kTop, kRowHeight, Margins::Sides(kit::kMargin));
  cell.Add<kit::Ground>(kit::kCard);
  auto& row = cell.Add<FriendItemController>();
  // The three plates fill the same area, and the one made last covers the others while it is
  // active. They come before the badges, the portrait and the texts, which have to lie on top.
  const auto plate = [&](Color color) -> Image& {
    Image& image = kit::Panel(cell, {}, color, 40);
    image.Box().Stretch();
    return image;
  };
  row.background = plate(kit::kCard);
  row.background2 = plate(kit::kMist);
  row.backGroundSelf = plate(kit::kYellow);

  AddRankBadges(cell, row);
  AddPortrait(cell, row);
  row.friendNameText = kit::Align(kit::Name(cell), HorizontalAlign::Left);
  // The avatar ends at 144 + 104 = 248, which leaves a gap of 42 before the name. The score takes
  // 36 + 200 = 236 units from the right, which leaves 14 after it.
  row.friendNameText->Box().Stretch({.left = 290, .right = 250});
  row.scoreText = kit::Align(kit::Value(cell, "", 54), HorizontalAlign::Right);
  row.scoreText->Box().Place(anchor::kRight, {-36, 0}, {200, 100});
}

void BuildLeaderboardScreen(SceneObject& root) {
  // Added first, because the parts below are stored in it or connected to it.
  auto& view = root.Add<UILeaderboard>();
  const kit::PageParts page = kit::Page(root, "Leaderboard");
  page.close.onClick.Connect(view, &UILeaderboard::ButtonHide);
  AddAccountButton(page.header).onLoginEnded.Connect(view, &UILeaderboard::OnLoginCallBack);
  view.songNameText = kit::Name(page.body, 52);
  view.songNameText->Box().Dock(anchor::kTop, kSongHeight, Margins::Sides(kit::kMargin));
  AddLoginSection(page.body, view);
  AddRankSection(page.body, view);
}
