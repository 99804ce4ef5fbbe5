// The main menu's animal view: a row of animals that snaps to the one in the middle.

#include "engine/core/EnumName.h"
#include "scenes/kit/Animal.h"
#include "scenes/screens/menu/MenuPieces.h"
#include "scenes/screens/menu/MenuScreen.h"
#include "screens/views/SkinShopView.h"
#include "screens/views/tm_UICharacterViewController.h"
#include "screens/views/tm_UIScrollRectSnapper.h"
#include "screens/views/tm_UIView.h"
#include "themes/tm_DBTheme.h"

namespace {

// The cell width is the distance between neighbouring animals and also the distance over which
// ShrinkAside reaches its smallest size.
constexpr float kCellWidth = 480, kBioHeight = 200;

/// Animals get smaller away from the middle of the screen.
class ShrinkAside : public Component {
 public:
  // The component sits on the cell but scales only the animal's box, so the cell keeps its full
  // size for layout and touches.
  explicit ShrinkAside(UiRect& animal) : animal_(animal) {}

  void OnLateFrame() override {
    // The cell's place in the content plus the content's own shift gives the distance from the
    // middle, as both are measured from a centre. Cell 2 stands at 960, and with the content at
    // -960 the sum is 0.
    const float aside = RectOf(*this).AnchoredPosition().x + RectOf(*this).ParentRect()->AnchoredPosition().x;
    // The scale is 1 in the middle, 0.775 at 240 aside and 0.55 from 480 on. The clamp keeps
    // animals farther out from shrinking on.
    animal_->Object().SetLocalScale(Lerp(1.0f, 0.55f, Clamp01(std::abs(aside) / kCellWidth)));
  }

 private:
  Ref<UiRect> animal_;
};

// Turns a bare list cell into an animal that can be snapped to and tapped. The cell's position
// among its siblings picks the theme, so the holder must contain nothing but cells, in the order
// of GetAllThemes().
void BuildCell(SceneObject& root, SkinShopView& view) {
  const std::size_t index = root.SiblingIndex();
  root.name = EnumName(tm_DBTheme::Instance()->GetAllThemes().at(index).key);
  auto& target = root.Add<tm_UIScrollRectSnapperTarget>();
  // Cells stand side by side to the right of the content's centre: index 0 at 0, index 1 at 480,
  // index 2 at 960.
  target.m_rootElement =
      RectOf(root).Place(anchor::kCenter, {kCellWidth * float(index), 0}, {kCellWidth, 940});

  const kit::AnimalParts animal = kit::Animal(root, 3, 1.02f);
  animal.box->Place(anchor::kBottom, {40, 10}, animal.box->Size());
  root.Add<ShrinkAside>(*animal.box);

  auto& cell = root.Add<tm_UICharacterViewController>();
  cell.m_head = animal.head;
  cell.m_neck = animal.neck;
  cell.m_body = animal.body;
  cell.m_skinShopView = view;
  cell.m_scrollTarget = target;
  // Coming to rest on a target and tapping a cell lead to the same Select, so the two ways of
  // choosing an animal can't drift apart.
  target.sig_OnSelected.Connect(cell, &tm_UICharacterViewController::Select);

  auto& button = root.Add<Button>();
  // A white tint leaves the colours as they are, so a pressed animal doesn't darken.
  button.pressedTint = colors::kWhite;
  // The captures remain valid after this function returns, because target, cell and view are
  // themselves references to components and not local objects.
  button.onClick.Connect(view, [&] {
    view.m_scroller->SelectTarget(target);
    cell.Select();
  });
}

}  // namespace

// Builds the page from back to front and hands its parts to SkinShopView, which does the choosing
// and buying.
void BuildAnimalView(tm_UIView& page, UIMainMenu& menu, tm_UIViewManager& switcher) {
  auto& view = page.Object().Add<SkinShopView>();
  view.m_viewManager = switcher;
  const kit::PageParts parts = kit::Page(page.Object(), "Animals");
  view.m_background = parts.backdrop;
  CoinCounter(parts.header).Place(anchor::kRight, {-kit::kMargin, 0}, {300, 92});

  // From the bottom up come the bottom bar, the footer with Select or Buy, 10 units of air, the
  // plate with the text, and then the shelf. The shelf's lower edge is the plate's upper edge.
  constexpr float kBioBottom = kit::kBottomBarHeight + kFooterHeight + 10;
  SceneObject& shelf = AddRect(parts.body, "Shelf").Stretch({.bottom = kBioBottom + kBioHeight}).Object();
  // The spotlight is added before the scroller so that it lies behind the animals, and it lets
  // touches through to them.
  Image& spotlight = kit::Panel(shelf, Vec2(820), colors::kWhite.WithAlpha(0.16f), Image::kRound);
  spotlight.blocksTouches = false;
  auto& scroller = AddRect(shelf, "Scroller").Stretch().Object().Add<tm_UIScrollRectSnapper>();
  scroller.ends = ScrollView::Ends::Free;
  scroller.inertia = false;
  view.m_scroller = scroller;
  // The content is a point in the middle without a size. ShrinkAside relies on this when it adds
  // the two positions.
  view.m_shopListHolder = scroller.Content().Place(anchor::kCenter, {}, {}).Object();
  // The template captures the view by reference and runs later, once for each cell that is made
  // from it.
  view.m_skinPrefab = {"Animal", [&view](SceneObject& cell) { BuildCell(cell, view); }};

  Image& plate = kit::Panel(parts.body, {}, kit::kShade);
  plate.Box().Place(anchor::kBottom, {0, kBioBottom}, {960, kBioHeight});
  view.m_bioField = kit::Value(plate.Object(), "", 50);
  TextStyle style = view.m_bioField->Style();
  style.wrap = true;
  view.m_bioField->SetStyle(style);
  view.m_bioField->Box().Stretch(Margins::Sides(kit::kMargin, 16));

  // The view is passed twice: as the pair that receives the buttons, and as the owner of their
  // connections.
  SelectOrBuyButtons(parts.body, view, view, Bind(view, &SkinShopView::OnButton_Select),
                     Bind(view, &SkinShopView::OnButton_Buy));
  view.m_notEnoughCoinToast = NotEnoughCoinsToast(parts.body);

  // Connected ahead of OnEnter on the same signal, so that the view starts from the theme in use
  // and not from the one last looked at.
  page.m_OnEnter.Connect(view, [&view] { view.SetSelectedItem(tm_DBTheme::Instance()->GetCurrentTheme()); });
  page.m_OnEnter.Connect(view, &SkinShopView::OnEnter);
  parts.close.onClick.Connect(view, &SkinShopView::OnButton_Back);
  // The back key and the page's close button share one handler.
  AnswerBackKey(menu, page, Bind(view, &SkinShopView::OnButton_Back));
}

REGISTER_COMPONENT(ShrinkAside);
