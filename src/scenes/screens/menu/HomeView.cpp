// The main menu's first view: the animal, the start button, and the ways to everything else.

#include "framework/GUI.h"
#include "gameplay/level/LevelManager.h"
#include "scenes/kit/Animal.h"
#include "scenes/kit/DiamondCounter.h"
#include "scenes/screens/menu/Bars.h"
#include "scenes/screens/menu/MenuPieces.h"
#include "scenes/screens/menu/MenuScreen.h"
#include "scenes/screens/menu/SeasonalDressing.h"
#include "screens/views/MainMenuView.h"
#include "screens/views/UIMainMenu.h"
#include "screens/views/tm_UIAdsHandler.h"
#include "screens/views/tm_UIView.h"

namespace {

// Heights are counted from the bottom of the area, and each builds on the one before. The song
// plate's centre is 226 above the start height, so a new height for the bottom bar moves both.
constexpr float kTopRowHeight = 170, kEdge = 40;
constexpr float kStartHeight = kit::kBottomBarHeight + 170, kPlateHeight = kStartHeight + 226;

// The manager is looked up at the press and not while the scene is being built. The button owns
// the connection.
void Opens(Button& button, int screen) {
  button.onClick.Connect(button, [screen] { GUIManager::instance()->ShowGUI(screen); });
}

// Settings sit at the left edge and the purse at the right. BuildTopBar adds to this row later and
// finds it by the name "TopRow".
void AddTopRow(SceneObject& area) {
  SceneObject& row = AddRect(area, "TopRow").Dock(anchor::kTop, kTopRowHeight).Object();
  Button& settings = kit::IconButton(row, "Settings", "settings", kit::kMist, 112);
  settings.Box().Place(anchor::kLeft, {kEdge, 0}, Vec2(112));
  Opens(settings, GUIName::GUI_UISettingsHandler);

  SceneObject& purse = kit::Row(row, 24);
  RectOf(purse).Place(anchor::kRight, {-kEdge, 0}, {});
  kit::DiamondCounter(purse);
  CoinCounter(purse);
}

// Writes the title as two labels in a row, because its parts differ in colour. BuildTopBar looks
// for the row under the name "Logo".
void AddLogo(SceneObject& area) {
  SceneObject& logo = kit::Row(area, 20);
  logo.name = "Logo";
  // The logo hangs 4 units below the top row. The stage starts 190 below that row, which leaves
  // 186 for the logo.
  RectOf(logo).Place(anchor::kTop, {0, -kTopRowHeight - 4}, {});
  for (const auto& [word, color] : {std::pair{"Pulse Cutter", colors::kWhite}, {"3D", kit::kYellow}}) {
    Label& label = kit::Value(logo, word, 100);
    TextStyle style = label.Style();
    // The outline has the same colour as the letters, so it makes them bolder and doesn't draw an
    // edge around them.
    style.outlineColor = color;
    style.outlineWidth = 2;
    style.shadowColor = kit::kShadow;
    style.shadowOffset = {0, -9};
    label.SetStyle(style);
    label.color = color;
    // The width is fitted last, when text and style are known, so that the row can set the two
    // words side by side.
    label.Box().FitContent(true, false);
  }
}

// Puts a column of tiles in each upper corner of the stage. Most of them just open a screen, while
// the leaderboard and the video need handlers of their own.
void AddSideButtons(SceneObject& stage) {
  // The inset is counted to the right, so the left column passes a positive one and the right
  // column a negative one.
  const auto side = [&](Vec2 place, float inset) -> SceneObject& {
    return RectOf(kit::Column(stage, 28)).Place(place, {inset, -24}, {}).Object();
  };
  SceneObject& left = side(anchor::kTopLeft, kEdge + 16);
  Opens(kit::TileButton(left, "Shop", "shirt", kit::kMist, 136), GUIName::GUI_UIShopHandler);
  Opens(kit::TileButton(left, "Loadout", "sword", kit::kMist, 136), GUIName::GUI_UIShopAPHandler);
  Button& leaderboard = kit::TileButton(left, "Leaderboard", "trophy", kit::kMist, 136);
  leaderboard.onClick.Connect(leaderboard, [] {
    // The song is read at the press, so the leaderboard belongs to the level that is current then
    // and not to the one at building time.
    const std::int64_t song = LevelManager::Instance()->currentLevel.ID;
    GUIManager::instance()->ShowGUI(GUIName::GUI_UILeaderboardHandler, {song});
  });

  SceneObject& right = side(anchor::kTopRight, -kEdge - 16);
  Button& video = kit::TileButton(right, "Video", "video", kit::kPurple, 136);
  // The ads handler lives on the button's own object and shares its lifetime.
  video.onClick.Connect(video.Object().Add<tm_UIAdsHandler>(), &tm_UIAdsHandler::OnAdsButton);
  Label& prize = kit::Badge(kit::FaceOf(video).Object(), "", kit::kYellow);
  // The prize is read from the handler's constant, so the badge follows when the amount changes:
  // 50 coins would read "+50".
  prize.SetText("+" + std::to_string(tm_UIAdsHandler::kCoins));
  kit::PillOf(prize).PlaceCenter(anchor::kTop, {0, 8}, {0, 46});
  Opens(kit::TileButton(right, "Diamonds", "diamonds", kit::kPurple, 136), GUIName::GUI_UIIAPHandler);
  // BuildTopBar finds this button by its name "Daily", so the name has to stay.
  Opens(kit::TileButton(right, "Daily", "gift", kit::kRed, 136), GUIName::GUI_UIDailyRewardHandler);
}

// Builds the plate with the current song, which opens the choice of songs just as the "Songs" tile
// does. The caller gets the label inside, as the text is filled in from elsewhere.
Label& AddSongPlate(SceneObject& area, MainMenuView& view) {
  Button& plate = kit::BlankButton(area, "CurrentSong", {}, kit::kShade);
  plate.Box().PlaceCenter(anchor::kBottom, {0, kPlateHeight}, {860, 170});
  plate.onClick.Connect(view, &MainMenuView::OnButton_Song);
  Label& text = kit::Name(kit::FaceOf(plate).Object(), 52);
  text.Box().Stretch(Margins::Sides(kit::kGap, 10));
  return text;
}

void AddStartRow(SceneObject& area, MainMenuView& view) {
  SceneObject& row = kit::Row(area, 52);
  RectOf(row).PlaceCenter(anchor::kBottom, {0, kStartHeight - 24}, {});
  // Aligned by their upper edges, the 172 high button and the tiles begin on one line, whatever
  // their full heights are.
  row.Get<RowLayout>()->alignment = anchor::kTop;
  kit::TileButton(row, "Songs", "music", kit::kGreen, 172)
      .onClick.Connect(view, &MainMenuView::OnButton_Song);
  Button& start = kit::TextButton(row, "Start", {kit::kYellow, "play", {520, 172}});
  kit::CaptionOf(start).SetFontSize(76);
  start.onClick.Connect(view, &MainMenuView::OnButton_StartGame);
  kit::TileButton(row, "Animals", "paw", kit::kGreen, 172)
      .onClick.Connect(view, &MainMenuView::OnButton_Skin);

  // Makes the start button swell gently for as long as the view is shown.
  auto& beckon = start.Object().Add<GUIAnimation>();
  beckon.autoPlay = true;
  beckon.animType = GUIAnimType::Zoom;
  beckon.zoomScale = 1;
  beckon.playType = GUIAnimPlayType::Loop;
  // The curve climbs to 0.04 at 0.6 and is back at 0 at 1.2, so its end meets its beginning and
  // the loop shows no jump.
  beckon.animCurve = {{0, 0}, {0.6f, 0.04f, Ease::InOutSine}, {1.2f, 0, Ease::InOutSine}};
}

}  // namespace

// Builds the first view and connects it to the menu and the view switcher. The order of the calls
// matters twice: for what lies on top, and for BuildTopBar, which needs finished parts.
void BuildHomeView(tm_UIView& page, UIMainMenu& menu, tm_UIViewManager& switcher) {
  auto& view = page.Object().Add<MainMenuView>();
  menu.m_menuView = view;
  view.m_viewManager = switcher;
  view.m_background = kit::Backdrop(page.Object());

  SceneObject& area = kit::SafeArea(page.Object());
  // The stage is the room between logo and song plate. The plate is 170 high around its centre, so
  // the stage's lower edge stays 25 above it.
  SceneObject& stage =
      AddRect(area, "Stage").Stretch({.top = kTopRowHeight + 190, .bottom = kPlateHeight + 110}).Object();
  kit::Mascot(stage, 3, 1.02f).SetAnchors(anchor::kCenter, anchor::kCenter).SetAnchoredPosition({50, -440});
  AddSeasonalDressing(stage);
  AddSideButtons(stage);
  AddLogo(area);
  AddTopRow(area);
  // Must follow the side buttons, the logo and the top row, because it looks up "Daily", "Logo"
  // and "TopRow" by name.
  BuildTopBar(area);
  // The menu's highScoreText is the label on the song plate.
  menu.highScoreText = AddSongPlate(area, view);
  AddStartRow(area, view);
  // There is no view to go back to from here, so the back key asks whether to quit.
  AnswerBackKey(menu, page, [] { GUIManager::instance()->ShowGUI(GUIName::GUI_UIQuitGameHandler); });
}
