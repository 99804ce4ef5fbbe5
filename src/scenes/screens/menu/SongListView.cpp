// The main menu's song view: a list of the packed levels.

#include "catalogue/tables/SongDataCollection.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/ListView.h"
#include "framework/config/ConfigManager.h"
#include "framework/startup/GSystem.h"
#include "scenes/screens/menu/MenuPieces.h"
#include "scenes/screens/menu/MenuScreen.h"
#include "screens/views/SongItemController.h"
#include "screens/views/SongView.h"
#include "screens/views/UIMainMenu.h"
#include "screens/views/tm_UIView.h"

namespace {

// The cover runs from 20 to 170, so text that starts at 200 leaves a gap of 30. kRightEnd keeps
// the names out of the space where the score or the price stands.
constexpr float kCellHeight = 190, kCoverSize = 150, kTextLeft = 200, kRightEnd = 270;

/// The band's cover, over which the animal looks out while the cell is selected.
Image& AddCover(SceneObject& face, SongItemController& cell) {
  Image& cover = kit::Picture(face, {}, {});
  cover.cornerRadius = 32;
  cover.Box().Place(anchor::kLeft, {20, 0}, Vec2(kCoverSize));

  Image& head = kit::Picture(face, {}, {});
  // The middle is at 20 + 75 = 95, which is also the cover's middle. A head of 160 centred 128
  // above the bottom reaches up to 208, so it looks out 18 over a cell that is 190 high.
  head.Box().PlaceCenter(anchor::kBottomLeft, {20 + kCoverSize / 2, 128}, Vec2(160));
  head.Object().SetActive(false);
  cell.dinoHead = head;
  // The neck belongs to the head, and is drawn before it.
  SceneObject& neck = AddRect(face, "Neck").Stretch().Object();
  neck.SetSiblingIndex(head.Object().SiblingIndex());
  // Each piece is 50 wide and starts at 75 - 5 = 70, so its middle is at 95, right under the head.
  // The heights 0 and 50 stack the two pieces without a gap.
  for (const auto& [piece, height] : {std::pair{&cell.dinoNeck1, 0}, {&cell.dinoNeck2, 50}}) {
    *piece = kit::Picture(neck, {}, {});
    (*piece)->Box().Place(anchor::kBottomLeft, {kCoverSize / 2 - 5, height}, Vec2(50));
  }
  // Selection changes the outline's colour and not its width, so the layout stays put. The neck
  // and the cover trade places here, but the head is not switched by this handler.
  cell.onSelectedChanged.Connect(cell, [&cell, &neck, &cover](bool selected) {
    cell.backgroundColor->outlineColor = selected ? colors::kWhite : colors::kClear;
    neck.SetActive(selected);
    cover.SetEnabled(!selected);
  });
  return cover;
}

// Builds the crown and number at the right end of the cell and returns the number's label, so that
// the refresh handler can write the score into it.
Label& AddBestScore(SceneObject& face, SongItemController& cell) {
  SceneObject& group = kit::Row(face, 12);
  cell.rankGroup = group;
  cell.rankGroupRootTransform = RectOf(group).Place(anchor::kRight, {-40, 0}, {});
  kit::Icon(group, "crown", 52).color = kit::kYellow;
  Label& best = kit::Value(group, "0");
  best.Box().FitContent(true, false);

  // There are no ranks to show yet, only best scores.
  SceneObject& rank = group.AddChild("Rank");
  // The rank labels are made although they stay hidden, so that the cell's two rank fields have
  // widgets to refer to.
  rank.SetActive(false);
  cell.rankTier = kit::Value(rank, "");
  cell.rankDesc = kit::Value(rank, "");
  return best;
}

// References to widgets inside one cell. Copying the struct is cheap and copies no widget, but a
// copy must not be used after the cell is gone.
struct UnlockButton {
  Label& price;
  SceneObject &diamond, &video;
};

/// The price in diamonds, or a video for a level that is unlocked by one.
UnlockButton AddUnlock(SceneObject& face, SongItemController& cell) {
  SceneObject& group = kit::Column(face, 10);
  cell.lockGroup = RectOf(group).Place(anchor::kRight, {-28, 4}, {}).Object();
  kit::Icon(group, "lock", 52);
  Button& unlock = kit::ValueButton(group, "Unlock", {kit::kMist, "diamond", {210, 84}});
  unlock.onClick.Connect(cell, &SongItemController::OnUnlockCoinClick);
  SceneObject& diamond = *kit::FaceOf(unlock).Object().FindChild("Icon");
  // Alone, as on Discovery's cells: no word for free fits beside it in every language.
  Image& video = kit::SpareIcon(unlock, "video");
  video.Box().PlaceCenter(anchor::kCenter, {}, video.Box().Size());
  return {kit::CaptionOf(unlock), diamond, video.Object()};
}

// A level priced at 500 shows the diamond and "500", and a level unlocked by ads shows the video
// icon and an empty price. Any other unlock type is treated like a price in diamonds. Both icons
// are set each time, so nothing is left over from the level shown before.
void ShowUnlock(const UnlockButton& unlock, const LevelAsset& level) {
  const bool isVideo = level.unlockType == UnlockType::UNLOCK_BY_ADS;
  unlock.diamond.SetActive(!isVideo);
  unlock.video.SetActive(isVideo);
  unlock.price.SetText(isVideo ? "" : std::to_string(level.coinToUnlock));
}

}  // namespace

// Builds the widgets once and leaves the content to onRefreshed, which fills them in for a level.
// Whatever depends on the level has to be set in that handler for both outcomes, or a cell that is
// refreshed for another level would keep the old look.
void BuildSongCell(SceneObject& root, SongView* view) {
  RectOf(root).Dock(anchor::kTop, kCellHeight, Margins::Sides(kit::kMargin));
  auto& cell = root.Add<SongItemController>();
  cell.m_songView = view;
  root.Add<Button>().onClick.Connect(cell, &SongItemController::Select);
  cell.backgroundColor = kit::Panel(root, {}, kit::kInk);
  cell.backgroundColor->outlineWidth = 6;
  SceneObject& face = cell.backgroundColor->Box().Stretch().Object();

  Image& cover = AddCover(face, cell);
  cell.songName = kit::Align(kit::Name(face, 50), HorizontalAlign::Left);
  cell.songName->Box().Dock(anchor::kTop, 80, {kTextLeft, 22, kRightEnd});
  Label& band = kit::Align(kit::Name(face, kit::kSmallSize), HorizontalAlign::Left);
  // The three flames take 3 * 46 + 2 * 2 = 142 from kTextLeft on, so the band's name, which starts
  // 160 after it, clears them by 18.
  band.Box().Dock(anchor::kBottom, 56, {kTextLeft + 160, 0, kRightEnd, 30});
  SceneObject& flames = RectOf(kit::Row(face, 2)).Place(anchor::kBottomLeft, {kTextLeft, 36}, {}).Object();
  for (int i = 0; i < 3; ++i) kit::Icon(flames, "fire", 46);
  Label& best = AddBestScore(face, cell);
  const UnlockButton unlock = AddUnlock(face, cell);

  // The handler outlives this function. The names taken by reference are themselves references to
  // widgets of the cell, but unlock is a local value and has to be copied.
  cell.onRefreshed.Connect(cell, [&, unlock](const LevelAsset& level) {
    const auto catalogue = ConfigManager::instance()->GetConfig<SongDataCollection>();
    const auto song = catalogue->GetSongDataByID(level.ID);
    root.name = level.name;
    band.SetText(song ? song->singer : "");
    // A level without a song in the catalogue still gets a cell, with no band, a blank cover and
    // three dim flames.
    cover.sprite = song ? Sprite::TryLoad("art/artists/" + song->singer) : Sprite();
    for (int i = 0; i < 3; ++i) {
      // A difficulty of 2 lights the first two flames and leaves the third faint.
      flames.Child(i).Get<Image>()->color =
          song && i < song->Difficulty ? kit::kYellow : colors::kWhite.WithAlpha(0.25f);
    }
    best.SetText(std::to_string(GSystem::instance()->dinoUserData->GetSongScore(level.ID)));
    ShowUnlock(unlock, level);
  });
}

// Fills the page and ties SongView and UIMainMenu together: each holds the other, the menu gets
// the list, and both share the select and buy buttons.
void BuildSongView(tm_UIView& page, UIMainMenu& menu, tm_UIViewManager& switcher) {
  auto& view = page.Object().Add<SongView>();
  menu.m_songView = view;
  view.m_uiMainMenu = menu;
  view.m_viewManager = switcher;
  view.m_previewAudioSource = page.Object().Add<AudioSource>();
  // The source sits on the page's own object, so enabling the page starts the preview, which then
  // repeats.
  view.m_previewAudioSource->playOnEnable = view.m_previewAudioSource->loop = true;

  const kit::PageParts parts = kit::Page(page.Object(), "Songs");
  view.m_background = parts.backdrop;
  CoinCounter(parts.header).Place(anchor::kRight, {-kit::kMargin, 0}, {300, 92});

  // The window ends above the bottom bar and the footer, so the last cell can be scrolled clear of
  // both.
  UiRect& window = AddRect(parts.body, "List").Stretch({.bottom = kit::kBottomBarHeight + kFooterHeight});
  auto& list = window.Object().Add<ListView>();
  list.spacing = list.startPadding = list.endPadding = 24;
  // The template keeps a reference to the view, which lives on the page that also holds the list.
  list.AddTemplate({UIMainMenu::kCellTemplate, [&view](SceneObject& cell) { BuildSongCell(cell, &view); }});
  menu.loopListView = list;
  menu.listViewContainer = window.Object();

  // These buttons have to exist before the next lines, which take the buy button from the view and
  // then hand the set on to the menu.
  SelectOrBuyButtons(parts.body, view, view, Bind(view, &SongView::OnButton_Select),
                     Bind(view, &SongView::OnButton_Buy));
  view.m_videoIcon = kit::SpareIcon(*view.m_buttonBuy->Get<Button>(), "video").Object();
  // Assigns just the SelectOrBuy part of the view to the menu. It is a one-time assignment, so a
  // button set on the view later would have to be passed on again.
  static_cast<SelectOrBuy&>(menu) = view;
  view.m_notEnoughCoinToast = NotEnoughCoinsToast(parts.body);

  page.m_OnEnter.Connect(view, &SongView::OnEnter);
  page.m_OnEnter.Connect(menu, &UIMainMenu::RevealCurrentLevel);
  parts.close.onClick.Connect(view, &SongView::OnButton_Back);
  AnswerBackKey(menu, page, Bind(view, &SongView::OnButton_Back));
}
