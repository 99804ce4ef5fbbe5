/*
 * Supplies the parts that several menu views share: the coin counter, the Select and Buy buttons,
 * a toast for too few coins, and the answer to the back key. The builders create the widgets and
 * store references to them in the components or the struct that drive them. The measures at the
 * bottom all derive from the bottom bar's height and kFooterHeight, so buttons and toast move
 * together.
 */
#include "scenes/screens/menu/MenuPieces.h"

#include "screens/views/UIMainMenu.h"
#include "screens/views/tm_UICoinViewer.h"
#include "screens/views/tm_UIView.h"

UiRect& CoinCounter(SceneObject& parent) {
  Label& amount = kit::Counter(parent, "coin");
  auto& viewer = kit::PillOf(amount).Object().Add<tm_UICoinViewer>();
  viewer.m_coinCounter = amount;
  viewer.m_rootTransform = kit::PillOf(amount);
  return *viewer.m_rootTransform;
}

void SelectOrBuyButtons(SceneObject& body, SelectOrBuy& pair, const Tracked& owner, Action select,
                        Action buy) {
  // Both buttons share one centre, half a footer or 110 above the bottom bar, and keep their own
  // sizes. They would overlap if both were shown, which is why Buy starts switched off.
  const auto place = [&](Button& button, Action action) -> SceneObject& {
    button.onClick.Connect(owner, std::move(action));
    const Vec2 middle{0, kit::kBottomBarHeight + kFooterHeight / 2};
    return button.Box().PlaceCenter(anchor::kBottom, middle, button.Box().Size()).Object();
  };
  Button& buyButton = kit::ValueButton(body, "Buy", {kit::kGreen, "coin"});
  pair.m_buttonSelect = place(kit::PrimaryButton(body, "Select", "check"), std::move(select));
  pair.m_buttonBuy = place(buyButton, std::move(buy));
  pair.m_buttonBuy->SetActive(false);
  pair.m_priceText = kit::CaptionOf(buyButton);
  // The button's face must have a child named "Icon", since the result of the search is used
  // without a test.
  pair.m_priceIcon = *kit::FaceOf(buyButton).Object().FindChild("Icon");
}

tm_UIToastAnimator& NotEnoughCoinsToast(SceneObject& body) {
  Image& pill = kit::Panel(body, {}, kit::kRed, Image::kRound);
  pill.blocksTouches = false;
  Label& text = kit::Text(pill.Object(), "Not enough coins");
  text.Box().Stretch(Margins::Sides(kit::kMargin));
  // Plate and text start fully transparent, so the toast can stay in the scene unseen until it is
  // played.
  pill.color.a = text.color.a = 0;

  auto& toast = pill.Object().Add<tm_UIToastAnimator>();
  toast.m_target = pill.Box().Place(anchor::kBottom, {}, {720, 116});
  toast.m_background = pill;
  toast.m_text = text;
  toast.m_fadeDuration = 1.6f;
  toast.m_velocity = {0, 110};
  // The toast starts from the footer's upper edge and rises from there, clear of the buttons.
  toast.m_resetposition = {0, kit::kBottomBarHeight + kFooterHeight};
  return toast;
}

// The first view, whose answer is the last resort, is connected first, so that one press never acts twice.
void AnswerBackKey(UIMainMenu& menu, tm_UIView& page, Action answer) {
  // All views connect to the same signal of the menu. The test runs at the press, so a view that
  // isn't live leaves the key to the others.
  menu.onBackKeyAndroid.Connect(page, [&page, answer = std::move(answer)] {
    if (page.IsLive()) answer();
  });
}
