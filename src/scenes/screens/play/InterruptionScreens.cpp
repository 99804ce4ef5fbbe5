// Pausing and missing both leave the field in view, and put their button below the animal, where the finger
// that lifts from it can drag on at once.
#include "engine/ui/WidgetGroup.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/play/PlayPieces.h"
#include "scenes/screens/play/PlayScreens.h"
#include "screens/core/UIPause.h"
#include "screens/core/UITouchToContinue.h"

// Lays a veil over the field, with the title above the middle and the buttons at the bottom. The
// veil fills the root, while the title and buttons keep to the safe area.
void BuildPauseScreen(SceneObject& root) {
  constexpr float kVeil = 0.42f;
  auto& view = root.Add<UIPause>();
  view.backgroundImage = kit::Dim(root);
  // The veil's strength sits in a group, so the image's own colour stays as kit::Dim made it.
  view.backgroundImage->Object().Add<WidgetGroup>().alpha = kVeil;

  SceneObject& area = kit::SafeArea(root);
  Outlined(kit::Text(area, "Paused", 124)).Box().PlaceCenter({0.5f, 0.66f}, {0, 0}, {960, 190});
  SceneObject& buttons = kit::Column(area);
  RectOf(buttons).Place(anchor::kBottom, {0, 80}, {0, 0});
  kit::PrimaryButton(buttons, "Resume", "play").onClick.Connect(view, &UIPause::OnResumeButton);
  kit::SecondaryButton(buttons, "Home", "home").onClick.Connect(view, &UIPause::OnHomeButton);
}

// Puts the score and the lives that are left on a card at the top, the animal's sentence below it
// and the button at the bottom.
void BuildContinueScreen(SceneObject& root) {
  auto& view = root.Add<UITouchToContinue>();
  SceneObject& area = kit::SafeArea(root);

  SceneObject& card = kit::Panel(area, {}, kit::kInk.WithAlpha(0.85f), 64).Object();
  card.name = kit::kPoppingName;
  // Its middle is 310 below the top, so a card of 440 covers 90 to 530.
  RectOf(card).PlaceCenter(anchor::kTop, {0, -310}, {620, 440});
  kit::Text(card, "Score").Box().Dock(anchor::kTop, 70, {.left = 40, .top = 36, .right = 40});
  view.txtScore = kit::Value(card, "0", 140);
  view.txtScore->Box().Dock(anchor::kTop, 180, {.left = 40, .top = 100, .right = 40});
  const LivesPill lives = AddLivesPill(card);
  // The lives start 440 - 44 - 100 = 296 below the card's top, clear of the score, which ends at
  // 280.
  lives.box.Place(anchor::kBottom, {0, 44}, lives.box.Size());
  view.dinoHead_2 = lives.head;
  view.txtLife = lives.count;

  AddSentencePanel(view, area, 840, 0.52f);

  Button& resume = kit::PrimaryButton(area, "Continue", "play");
  resume.Box().Place(anchor::kBottom, {0, 150}, resume.Box().Size());
  resume.onClick.Connect(view, &UITouchToContinue::TouchToContinue);
  // The view holds the button's object as well, so that it can switch the whole button on and off.
  view.btnContinue = resume.Object();
}
