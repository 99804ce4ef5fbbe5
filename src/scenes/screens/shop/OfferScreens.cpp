// The two popups that give something for a video: a blade, and diamonds.

#include "profile/economy/BladeOfferController.h"
#include "profile/economy/UIBladeOffer.h"
#include "profile/economy/UIIAP.h"
#include "scenes/kit/DiamondCounter.h"
#include "scenes/screens/shop/ShopPieces.h"
#include "scenes/screens/shop/ShopScreens.h"

using Channel = AnimationClip::Channel;

namespace {

/// A prize that floats before rays of light; returns its picture.
Image& AddShowcase(SceneObject& card, Color color, float height, Sprite prize) {
  // The plate is made first, then the rays and sparkles, and the picture last, so that the prize
  // is drawn in front of its ornaments.
  Image& plate = kit::Panel(card, {kit::kPopupWidth - 2 * kit::kMargin, height}, color);
  plate.bottomColor = kit::Darker(color, 0.6f);
  Rays(plate.Object(), height, colors::kWhite.WithAlpha(0.55f));
  Twinkles(plate.Object(), kit::kYellow, 72);
  Image& picture = kit::Picture(plate.Object(), std::move(prize), Vec2(height * 0.86f));
  // The curve ends at -8, where it began, so the loop has no jump.
  Repeat(picture.Object(), Channel::Y, {{0, -8}, {1.1f, 8, Ease::InOutSine}, {2.2f, -8, Ease::InOutSine}});
  return picture;
}

// The clips move the card that holds the player: in from 300 below its place, and out to 2200
// below it. Their names and the hiding time are the controller's own constants, so a change there
// reaches the clips too.
AnimationPlayer& AddSlides(SceneObject& panel) {
  constexpr float kBelowScreen = -2200;
  auto& player = panel.Add<AnimationPlayer>();
  player.AddClip(BladeOfferController::kShowClip,
                 AnimationClip().Drive("", Channel::Y, {{0, -300}, {0.35f, 0, Ease::OutBack}}));
  player.AddClip(
      BladeOfferController::kHideClip,
      AnimationClip().Drive("", Channel::Y,
                            {{0, 0}, {BladeOfferController::kHideSeconds, kBelowScreen, Ease::InBack}}));
  return player;
}

}  // namespace

void BuildBladeOfferScreen(SceneObject& root) {
  auto& view = root.Add<UIBladeOffer>();
  SceneObject& card = kit::Popup(root);
  // The controller sits on the card and the view on the root, and each holds a reference to the
  // other. With the player on the card as well, the slide moves the card and leaves the root where
  // it is.
  auto& offer = card.Add<BladeOfferController>();
  view.bladeOfferController = offer;
  offer._uiBladeOffer = view;
  offer.animation = AddSlides(card);

  view.spr_luckyreward = Sprite::Load("art/shop/lucky");
  view.spr_luckyreward_CN = Sprite::Load("art/shop/lucky_cn");
  view.image_luckyreward = kit::Picture(card, view.spr_luckyreward, {});
  // Taken out of the card's layout and hung on its top edge, so it does not push the title down.
  view.image_luckyreward->Box().IgnoreLayout().PlaceCenter(anchor::kTop, {0, 30}, {});
  kit::Space(card, 0);
  kit::Text(card, "Lucky reward", 72);
  // The showcase starts without a sprite, and the controller keeps the picture so that the blade
  // can be set later.
  offer.weaponSprite = AddShowcase(card, kit::kPurple, 520, {});
  kit::Paragraph(card, "Watch one video and this blade is yours!").color = kit::kSoftInk;
  kit::TextButton(card, "Watch video", {kit::kPurple, "video", {760, kit::kButtonHeight}})
      .onClick.Connect(offer, &BladeOfferController::ButtonWatchAd_OnClick);
  kit::QuietButton(card, "No thanks").onClick.Connect(offer, &BladeOfferController::ButtonMissIt_Onclick);
  // Closing goes to the same handler as the refusal, so the controller sees no difference between
  // the two.
  kit::CloseButton(card).onClick.Connect(offer, &BladeOfferController::ButtonMissIt_Onclick);
}

void BuildFreeDiamondsScreen(SceneObject& root) {
  auto& view = root.Add<UIIAP>();
  SceneObject& card = kit::Popup(root);
  kit::Text(card, "Free diamonds", 72);
  Image& heap = AddShowcase(card, kit::kBlue, 420, kit::IconSprite("diamonds"));
  // Replaces the 361 that AddShowcase derives from the height of 420.
  heap.Box().SetSize(Vec2(280));
  // The picture's parent is the showcase plate. Hung there, the counter keeps to the plate's
  // corner and does not float up and down with the heap.
  kit::PillOf(kit::DiamondCounter(*heap.Object().Parent())).Place(anchor::kTopRight, {-20, -20}, {240, 92});
  kit::Paragraph(card, "Every video you watch earns you diamonds.").color = kit::kSoftInk;

  SceneObject& row = kit::Panel(card, {kit::kPopupWidth - 2 * kit::kMargin, 180}, kit::kMist).Object();
  auto& item = row.Add<IAPItemView>();
  view.listIAPItems.emplace_back(item);
  kit::Icon(row, "diamond", 0).Box().Place(anchor::kLeft, {36, 0}, Vec2(116));
  item.diamondText = kit::Align(kit::Value(row, "", 76), HorizontalAlign::Left);
  // The icon covers 36 to 152, so the amount starts 20 after it.
  item.diamondText->Box().Place(anchor::kLeft, {172, 0}, {160, 110});
  constexpr Vec2 kButtonSize{440, 124};
  Button& watch = kit::ValueButton(row, "Free", {kit::kPurple, "video", kButtonSize});
  watch.Box().Place(anchor::kRight, {-28, 4}, kButtonSize);
  watch.onClick.Connect(item, &IAPItemView::OnBuyClick);
  // The button's own caption serves as the price text, so the item can write over the "Free" it
  // starts with.
  item.diamondPriceTxt = kit::CaptionOf(watch);
  kit::CloseButton(card).onClick.Connect(view, &UIIAP::OnClose);
}
