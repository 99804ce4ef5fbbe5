// The two shops: the figure and its one action above, a sheet of cells below.

#include "scenes/screens/shop/ShopScreens.h"

#include "engine/ui/ScrollView.h"
#include "profile/economy/ShopItemController.h"
#include "profile/economy/UIShop.h"
#include "profile/economy/UIShopAP.h"
#include "scenes/figure/FigureStudio.h"
#include "scenes/kit/DiamondCounter.h"
#include "scenes/screens/menu/MenuScreen.h"
#include "scenes/screens/shop/ShopPieces.h"
#include "screens/views/UIMainMenu.h"

namespace {

constexpr float kSheetWidth = 1080, kSheetRadius = 64, kTabsHeight = 146, kListHeight = 700;
/// The sheet runs on below the screen, so that its lower corners never show.
constexpr float kSheetOverhang = 300;
constexpr float kFooterHeight = 170;
constexpr Vec2 kActionSize{460, 124};

// What BuildShop hands back for the two screens to finish. The members are references into the
// scene, so use them while building and do not keep them.
struct ShopParts {
  kit::PageParts page;
  SceneObject &stage, &sheet, &bladeList, &skinList;
};

// The three buttons and the daily reward sign lie on one spot, and none is hidden here: the view
// holds a reference to each and has to choose. The sign is a plain panel without a click handler.
void AddControls(SceneObject& stage, ShopScreen& view) {
  SceneObject& controls = AddRect(stage, "Controls").Place(anchor::kBottom, {0, 30}, kActionSize).Object();
  view.btnEquip = kit::TextButton(controls, "Equip", {kit::kYellow, "check", kActionSize});
  view.btnEquip->onClick.Connect(view, &ShopScreen::ButtonEquip_OnClick);
  view.btnBuy = kit::ValueButton(controls, "Buy", {kit::kGreen, "diamond", kActionSize});
  view.btnBuy->onClick.Connect(view, &ShopScreen::ButtonBuy_OnClick);
  view.btnWatchAd = kit::ValueButton(controls, "Watch video", {kit::kPurple, "video", kActionSize});
  view.btnWatchAd->onClick.Connect(view, &ShopScreen::ButtonWatchAd_OnClick);
  for (const auto& button : {view.btnBuy, view.btnWatchAd})
    kit::FaceOf(*button).outlineColor = colors::kWhite;

  view.dailyReward = kit::Panel(controls, {620, 108}, kit::kShade, Image::kRound).Object();
  kit::Icon(*view.dailyReward, "gift", 0).Box().Place(anchor::kLeft, {36, 0}, Vec2(62));
  kit::Text(*view.dailyReward, "Daily reward").Box().Stretch({.left = 116, .right = 44});
}

SceneObject& AddStage(SceneObject& body, ShopScreen& view, float sheetHeight) {
  // The stage takes what the sheet leaves of the page, so sheetHeight has to be the visible
  // height, without the overhang.
  SceneObject& stage = AddRect(body, "Stage").Stretch({.bottom = sheetHeight}).Object();
  // The controls reach from 30 to 154 above the stage's bottom, so the 160 kept free here holds
  // the figure clear of them.
  SceneObject& spot = AddRect(stage, "Spot").Stretch({.top = 16, .bottom = 160}).Object();
  Image& glow = Rays(spot, 0, colors::kWhite.WithAlpha(0.3f));
  // The rays are made with no size and get it from this stretch, 70 beyond the spot on every side.
  // They come before the figure, so they are drawn behind it.
  glow.Box().Stretch(Margins::All(-70));
  view.fakeShadow = glow.Object();
  view.mcImage = AddFigurePicture(spot);
  RectOf(*view.mcImage).Stretch();
  AddControls(stage, view);
  return stage;
}

/// Returns the scroll view's object, and gives the holder of its cells.
SceneObject& AddList(SceneObject& sheet, Ref<SceneObject>& content) {
  constexpr float kCellGap = 20;
  // Both lists are docked at the same place under the tabs, so only one should be active at a
  // time.
  SceneObject& list = AddRect(sheet, "List").Dock(anchor::kTop, kListHeight, {.top = kTabsHeight}).Object();
  content = list.Add<ScrollView>().Content().FitContent(false, true).Object();
  // Four cells of 232 with three gaps of 20 make 988, which leaves 46 on each side of the sheet's
  // 1080.
  content->Add<GridLayout>(kShopCellSize, Vec2(kCellGap), 4).padding = Margins::Sides(0, 14);
  // Each list has a group of its own, so choosing a blade does not undo the choice of a skin.
  content->Add<ToggleGroup>();
  return list;
}

void AddTabs(SceneObject& sheet, ShopScreen& view) {
  SceneObject& row = kit::Row(sheet, 20);
  RectOf(row).Place(anchor::kTop, {0, -34}, {});
  auto& group = row.Add<ToggleGroup>();
  const auto add = [&](std::string_view id, int index) -> Toggle& {
    Toggle& tab = kit::Tab(row, id, group, {484, 100});
    // The first state is set silently and before the handler is connected, so the view gets no tab
    // change while the screen is still being built.
    tab.SetOnSilently(index == ShopScreen::kBladeTab);
    // The index is captured by value because it is gone once add returns. The new state is
    // dropped, so the view gets the tab's index whether the tab went on or off.
    tab.onChanged.Connect(view, [&view, index](bool) { view.OnTabChanged(index); });
    return tab;
  };
  view.weaponToggle = add("Blades", ShopScreen::kBladeTab);
  view.mcToggle = add("Skins", ShopScreen::kSkinTab);
}

// Builds what the two shops have in common. Cell is the controller put on each cell made from the
// template, and it must be a ShopItemController or derive from it, since BuildShopCell takes one.
template <class Cell>
ShopParts BuildShop(ShopScreen& view, std::string_view titleId, float footerHeight) {
  const kit::PageParts page = kit::Page(view.Object(), titleId);
  page.close.onClick.Connect(view, &ShopScreen::CloseShop);
  kit::PillOf(kit::DiamondCounter(page.header)).Place(anchor::kRight, {-kit::kMargin, 0}, {280, 92});
  view.cellTemplate = {"Cell", [](SceneObject& root) { BuildShopCell(root.Add<Cell>()); }};

  // With a footer of 16 this is 862, and with 170 it is 1016.
  const float sheetHeight = kTabsHeight + kListHeight + footerHeight;
  SceneObject& stage = AddStage(page.body, view, sheetHeight);
  SceneObject& sheet = kit::Panel(page.body, {}, kit::kCard, kSheetRadius).Object();
  // The sheet is lowered by the overhang and made taller by as much, so its top edge stays at
  // sheetHeight, where the stage ends.
  RectOf(sheet).Place(anchor::kBottom, {0, -kSheetOverhang}, {kSheetWidth, sheetHeight + kSheetOverhang});
  AddTabs(sheet, view);
  const ShopParts parts{page, stage, sheet, AddList(sheet, view.weaponContent),
                        AddList(sheet, view.skinContent)};
  // Matches the blade tab, which AddTabs switches on.
  parts.skinList.SetActive(false);
  return parts;
}

/// A mode has two buttons in one place: one for while it is chosen, one for while it is not.
void AddMode(SceneObject& footer, UIShopAP& view, std::string_view id, void (UIShopAP::*choose)(),
             Ref<SceneObject>& on, Ref<SceneObject>& off) {
  // As wide as the sheet allows beside Play, with narrow sides to the captions: "Бесконечный" is long.
  constexpr Vec2 kSize{300, 104};
  constexpr float kCaptionSide = 20;
  SceneObject& slot = AddRect(footer, "Mode").SetSize(kSize).Object();
  // Side by side, a caption that shrinks or wraps alone looks like a lesser choice.
  auto* captions = footer.Get<kit::SharedTextSize>();
  // The first mode adds the shared size to the footer and the second finds it there, so all four
  // captions shrink together.
  if (!captions) captions = &footer.Add<kit::SharedTextSize>();
  const auto add = [&](Color color) -> SceneObject& {
    Button& button = kit::TextButton(slot, id, {color, {}, kSize});
    button.onClick.Connect(view, choose);
    kit::CaptionOf(button).Box().Stretch(Margins::Sides(kCaptionSide, kSize.y * 0.06f));
    captions->Add(kit::CaptionOf(button));
    return button.Object();
  };
  // Both looks call the same method, so pressing a mode that is already chosen chooses it again.
  on = add(kit::kBlue);
  off = add(kit::kMist);
}

}  // namespace

void BuildShopScreen(SceneObject& root) {
  auto& view = root.Add<UIShop>();
  const ShopParts parts = BuildShop<ShopItemController>(view, "Shop", 16);
  view.go_bg = parts.page.backdrop.Object();
  view.weaponScrollView = parts.bladeList;
  view.skinScrollView = parts.skinList;
  view.songCellTemplate = {UIMainMenu::kCellTemplate,
                           [](SceneObject& cell) { BuildSongCell(cell, nullptr); }};

  Label& skill = kit::Badge(parts.stage, "", kit::kShade);
  skill.SetFontSize(kit::kSmallSize);
  view.skillDesc = kit::PillOf(skill).Place(anchor::kTop, {0, 16}, {0, 68}).Object();
}

void BuildLoadoutScreen(SceneObject& root) {
  auto& view = root.Add<UIShopAP>();
  const ShopParts parts = BuildShop<ShopAPItemController>(view, "Loadout", kFooterHeight);
  // Here the tabs switch the lists directly: each tab's new state becomes the active state of its
  // list. This relies on BuildShop having left the skins hidden.
  view.weaponToggle->onChanged.Connect(parts.bladeList, &SceneObject::SetActive);
  view.mcToggle->onChanged.Connect(parts.skinList, &SceneObject::SetActive);

  SceneObject& footer = kit::Row(parts.sheet, 16);
  // The sheet's bottom lies 300 below the screen, so the overhang is added back: 300 + 85 + 8 =
  // 393 puts the row's centre 93 above the screen's edge.
  RectOf(footer).PlaceCenter(anchor::kBottom, {0, kSheetOverhang + kFooterHeight / 2 + 8}, {});
  AddMode(footer, view, "Normal", &UIShopAP::ButtonNormal, view.btnNormal_On, view.btnNormal_Off);
  AddMode(footer, view, "Endless", &UIShopAP::ButtonEndless, view.btnEndless_On, view.btnEndless_Off);
  // The row comes to 300 + 300 + 8 + 380 and three gaps of 16, 1036 of the sheet's 1080, so a
  // wider button needs room from another.
  kit::Space(footer, 8);
  kit::TextButton(footer, "Play", {kit::kYellow, "play", {380, 124}})
      .onClick.Connect(view, &UIShopAP::OnMouseDown_Play);
}
