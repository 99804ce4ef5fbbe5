// The popups about the application itself: rating it, leaving it and updating it.

#include "scenes/kit/Kit.h"
#include "scenes/screens/social/SocialPieces.h"
#include "scenes/screens/social/SocialScreens.h"
#include "screens/core/RatingStarGroup.h"
#include "screens/core/UIForceUpdate.h"
#include "screens/core/UIQuitGame.h"
#include "screens/core/UIRating.h"

namespace {

constexpr int kStars = 5;
constexpr float kStarSize = 140;

/// Takes another card away while its own layer is up, so that nothing of that card shows around this one.
class Covers : public Component {
 public:
  Ref<SceneObject> covered;

  // The card is used unchecked here, so covered must be set by the time the layer is enabled.
  void OnEnable() override { covered->SetActive(false); }
  void OnDisable() override {
    // The reference is tested first, so that a layer going down with its whole screen does not
    // reach for a card that is already gone.
    if (covered) covered->SetActive(true);
  }
};

RatingStarGroup& AddStars(SceneObject& parent) {
  SceneObject& line = kit::Row(parent, 16);
  auto& group = line.Add<RatingStarGroup>();
  for (int i = 0; i < kStars; ++i) {
    // The button's face is clear and only gives the touch area; what shows are the stars on it.
    // The names run from Star1 to Star5, while the group is told 0 to 4.
    Button& button = kit::BlankButton(line, "Star" + std::to_string(i + 1), Vec2(kStarSize), colors::kClear);
    SceneObject& face = kit::FaceOf(button).Object();
    kit::Icon(face, "star", kStarSize * 0.9f).color = kit::Darker(kit::kMist, 0.88f);
    // The gold star, at 140, covers the grey one of 126 entirely, and the group keeps the gold
    // ones in order, so an index means the same star in both places.
    group.activeStars.emplace_back(kit::Icon(face, "star_gold", kStarSize).Object());
    button.onClick.Connect(group, [&group, i] { group.OnStarClicked(i); });
  }
  return group;
}

void AddFeedbackBox(SceneObject& root, UIRating& view, SceneObject& ratingCard) {
  SceneObject& layer = AddRect(root, "Feedback").Stretch().Object();
  // The layer is a child of the root beside the rating card. It has to cover the card and not the
  // root, since hiding the root would take the layer down too.
  layer.Add<Covers>().covered = ratingCard;
  view.responeGroup = layer;
  auto& card = kit::Popup(layer);
  kit::Emblem(card, "share", kit::kBlue);
  kit::Heading(card, "What can we do better?");
  view.feedbackText = kit::Field(card, "Feedback", "Tell us");
  kit::PrimaryButton(card, "Send").onClick.Connect(view, &UIRating::SendUserRespone);
  kit::QuietButton(card, "No thanks").onClick.Connect(view, &UIRating::ClickCloseBtn);
}

}  // namespace

void BuildRatingScreen(SceneObject& root) {
  auto& view = root.Add<UIRating>();
  const Links links = Links::Load();
  view.playStoreLink = links.playStore;
  view.appStoreLink = links.appStore;

  auto& card = kit::Popup(root);
  kit::Emblem(card, "heart", kit::kRed);
  kit::Heading(card, "Enjoying the game?");
  Button& rate = kit::PrimaryButton(card, "Rate");
  rate.onClick.Connect(view, &UIRating::ClickRateUsBtn);
  view.normalRatingGroup = rate.Object();

  // The card holds two ways of rating, the plain button above and this form with stars. Neither is
  // hidden here, and the view has a reference to each so that it can show one.
  SceneObject& form = kit::Column(card, 48);
  view.ratingWithResponeGroup = form;
  view.ratingStarGroup = AddStars(form);
  kit::PrimaryButton(form, "Rate").onClick.Connect(view, &UIRating::ClickRateUsWithResponeBtn);

  Button& later = kit::QuietButton(card, "Later");
  later.onClick.Connect(view, &UIRating::ClickLaterBtn);
  view.txtLater = kit::CaptionOf(later);
  kit::CloseButton(card).onClick.Connect(view, &UIRating::ClickCloseBtn);
  // Comes last because it needs the finished card, and so that its layer is drawn above that card.
  AddFeedbackBox(root, view, card);
}

void BuildQuitScreen(SceneObject& root) {
  auto& view = root.Add<UIQuitGame>();
  auto& card = kit::Popup(root);
  kit::Emblem(card, "power", kit::kRed);
  kit::Heading(card, "Leave the game?");
  kit::PrimaryButton(card, "OK").onClick.Connect(view, &UIQuitGame::OnClickOk);
  kit::SecondaryButton(card, "Cancel").onClick.Connect(view, &UIQuitGame::OnClickCancel);
}

// The popup gets no close or cancel button, so the only action it can offer is the update.
void BuildForceUpdateScreen(SceneObject& root) {
  auto& view = root.Add<UIForceUpdate>();
  const Links links = Links::Load();
  view.playStoreLink = links.playStore;
  view.appStoreLink = links.appStore;

  auto& card = kit::Popup(root);
  kit::Emblem(card, "refresh", kit::kGreen);
  kit::Heading(card, "A new version is here");
  kit::Paragraph(card, "Update the game to keep playing.").color = kit::kSoftInk;
  // Without a Play Store link the popup stays a message with no button.
  if (links.playStore.empty()) return;
  kit::PrimaryButton(card, "Update").onClick.Connect(view, &UIForceUpdate::OnClick_ForceUpdate);
}

REGISTER_COMPONENT(Covers);
