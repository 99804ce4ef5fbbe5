/*
 * Builds five small screens, each by adding its view component to the given root and then the
 * widgets below it. Where a view needs to reach a widget later, the builder stores it in a field
 * of the view, and buttons call the view's own methods when clicked.
 */
#include "scenes/screens/NoticeScreens.h"

#include "engine/device/Device.h"
#include "scenes/kit/Kit.h"
#include "screens/core/UIDialogPopup.h"
#include "screens/core/UILoading.h"
#include "screens/core/UILoadingOverlay.h"
#include "screens/core/UINoAds.h"
#include "screens/core/UIToast.h"

void BuildLoadingScreen(SceneObject& root) {
  root.Add<UILoading>();
  kit::Backdrop(root);
  auto& column = kit::Column(root);
  Image& plate = kit::Panel(column, Vec2(400), kit::kCard, 104);
  kit::Picture(plate.Object(), Sprite::Load("art/app_icon.svg"), Vec2(372));
  kit::Value(column, Device::Current().appName, kit::kTitleSize);
  kit::Space(column, 120);
  kit::Spinner(column, 110);
  kit::Text(column, "Loading");
}

void BuildBusyOverlay(SceneObject& root) {
  auto& view = root.Add<UILoadingOverlay>();
  Image& dim = kit::Dim(root);
  view.rect = dim.Box();
  kit::Spinner(kit::Panel(dim.Object(), Vec2(260), kit::kCard, 64).Object(), 140).color = kit::kPurple;
}

void BuildDialog(SceneObject& root) {
  auto& view = root.Add<UIDialogPopup>();
  auto& card = kit::Popup(root);
  kit::Emblem(card, "info", kit::kBlue, 170);
  // The paragraph starts empty; the view holds it so that the message can be filled in later.
  view.messageText = kit::Paragraph(card, "");
  kit::PrimaryButton(card, "OK").onClick.Connect(view, &UIDialogPopup::OnOKButton);
}

void BuildToast(SceneObject& root) {
  root.Add<UIToast>();
  Image& pill = kit::Panel(root, {}, kit::kInk, Image::kRound);
  // The pill is only there to be read, so touches pass through it to what lies below.
  pill.blocksTouches = false;
  // The show and hide clips of ScreenRegistry scale the object of this name, which is how the pill
  // pops along with the fade.
  pill.Object().name = kit::kPoppingName;
  pill.Box().PlaceCenter(anchor::kBottom, {0, 420}, {760, 132});
  kit::Text(pill.Object(), "Coming soon!").Box().Stretch(Margins::Sides(kit::kMargin));
}

void BuildNoVideoNotice(SceneObject& root) {
  auto& view = root.Add<UINoAds>();
  auto& card = kit::Popup(root);
  kit::Emblem(card, "no_video", kit::kPurple);
  kit::Heading(card, "No video right now");
  kit::Paragraph(card, "Check your connection and try again in a moment.").color = kit::kSoftInk;
  kit::PrimaryButton(card, "Close").onClick.Connect(view, &UINoAds::OnClickCloseBtn);
}
