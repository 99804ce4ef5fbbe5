/*
 * Builds the widget trees of two screens that offer the player another try, and wires them to
 * their view components. Each builder adds its view to the root, lets AddCard lay the backdrop and
 * popup, adds its own middle part (big stars with a progress bar, or a countdown dial with
 * condition rows), and ends with AddChoices. The view is the state they share: helpers store the
 * widgets in its fields and connect the buttons to its methods.
 */
#include "scenes/screens/play/ReviveScreens.h"

#include "gameplay/level/StarConditionGroup.h"
#include "scenes/kit/Kit.h"
#include "screens/core/UIContinue.h"
#include "screens/core/UIContinue_NewStarCondition.h"

namespace {

constexpr int kStars = 3;
constexpr float kInnerWidth = 800;

SceneObject& AddCard(ReviveScreen& view, SceneObject& root) {
  Button& background = AddRect(root, "Background").Stretch().Object().Add<Button>();
  background.pressedTint = colors::kWhite;
  background.onClick.Connect(view, &ReviveScreen::OnClickBackground);
  SceneObject& card = kit::Popup(background.Object());
  kit::Title(card, "One more try?");
  view.songName = kit::Name(card);
  view.songName->color = kit::kSoftInk;
  return card;
}

/// Returns the star that is lit.
SceneObject& AddStar(Image& socket, Color unlit) {
  // The socket itself is the unlit star, and the gold one is its child at the same width, so
  // hiding the returned object uncovers the grey star beneath. The socket needs its final size
  // before this call, because the size is read here once.
  socket.color = unlit;
  return kit::Icon(socket.Object(), "star_gold", socket.Box().Size().x).Object();
}

// Builds every variant of the offer and of the refusal. None is hidden here: the view gets a
// reference to each.
void AddChoices(ReviveScreen& view, SceneObject& card) {
  const auto addOffer = [&](std::string_view id, const kit::ButtonLook& look, void (ReviveScreen::*onClick)(),
                            Ref<Slider>& timeLeft) -> SceneObject& {
    // The column holds both the time bar and the button, so switching the returned object takes
    // the two together. The bar is 80 narrower than its button: 680 under a look 760 wide.
    SceneObject& offer = kit::Column(card, 28);
    timeLeft = kit::ProgressBar(offer, look.color, {look.size.x - 80, 22});
    kit::TextButton(offer, id, look).onClick.Connect(view, onClick);
    return offer;
  };
  view.btn_AdsRevive =
      addOffer("Continue", {kit::kPurple, "video"}, &ReviveScreen::onReviveButton, view.slider_Ads);
  view.btn_AdsRevive_ABTEST = addOffer("Continue", {kit::kPurple, "video", {760, 176}},
                                       &ReviveScreen::onReviveButton, view.slider_Ads_ABBTEST);
  view.btn_FreeRevive =
      addOffer("Free", {kit::kGreen, "play"}, &ReviveScreen::OnClick_FreeRevive, view.slider_freeRevive);

  // Their place is kept free, so that the offer does not move under the finger when they appear.
  SceneObject& place =
      AddRect(card, "Decline").Place(Vec2(0.5f), {}, {kInnerWidth, kit::kButtonHeight}).Object();
  Button& plain = kit::SecondaryButton(place, "No thanks");
  Button& small = kit::QuietButton(place, "No thanks");
  // Both looks of the refusal share one place and one handler, so it makes no difference to the
  // view which of them is pressed.
  for (Button* button : {&plain, &small}) button->onClick.Connect(view, &ReviveScreen::ButtonNoThanks);
  view.btnNoThanks = plain.Object();
  view.btnNoThanks_ABTEST = small.Object();
}

StarConditionGroup& AddConditionRow(SceneObject& list) {
  SceneObject& plate = kit::Panel(list, {kInnerWidth, 112}, kit::kInk, 36).Object();
  auto& row = plate.Add<StarConditionGroup>();
  Image& socket = kit::Icon(plate, "star", 76);
  socket.Box().Place(anchor::kLeft, {24, 0}, Vec2(76));
  row.starImageObject = AddStar(socket, kit::kSoftInk);
  row.conditionText = kit::Align(kit::Value(plate, "", 40), HorizontalAlign::Left);
  // The text starts at 124: 24 of margin, 76 of star and 24 of gap.
  row.conditionText->Box().Stretch({.left = 124, .right = 24});
  return row;
}

}  // namespace

void BuildReviveScreen(SceneObject& root) {
  auto& view = root.Add<UIContinue>();
  SceneObject& card = AddCard(view, root);
  SceneObject& stars = kit::Row(card);
  for (int i = 0; i < kStars; ++i)
    view.starActive.emplace_back(AddStar(kit::Icon(stars, "star", 160), kit::kMist));
  view.valuePerfect = kit::ProgressBar(card, kit::kYellow, {kit::kButtonWidth, 40});
  SceneObject& distance = kit::Column(card, 0);
  view.percentPerfect = kit::Value(distance, "", 120);
  kit::Text(distance, "away from a perfect run").color = kit::kSoftInk;
  AddChoices(view, card);
}

void BuildStarReviveScreen(SceneObject& root) {
  constexpr float kDialSize = 240;
  auto& view = root.Add<UIContinue_NewStarCondition>();
  SceneObject& card = AddCard(view, root);
  SceneObject& dial = kit::Panel(card, Vec2(kDialSize), kit::kMist, Image::kRound).Object();
  view.countdownCircle = kit::Panel(dial, Vec2(kDialSize), kit::kPurple, Image::kRound);
  view.countdownCircle->fill = Image::Fill::Radial;
  // A ring 24 thick on a dial of 240 leaves the middle 192 of the grey disc open for the number.
  view.countdownCircle->ringWidth = 24;
  view.countdown = kit::Value(dial, "", 120);
  view.countdown->Box().Stretch();
  SceneObject& list = kit::Column(card, 16);
  for (int i = 0; i < kStars; ++i) view.starConditionGroups.emplace_back(AddConditionRow(list));
  AddChoices(view, card);
}
