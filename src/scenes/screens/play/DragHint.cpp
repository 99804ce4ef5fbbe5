/*
 * Lays a card with the song's name, an instruction and a sliding hand over the play field, and
 * fades it out as the run begins. The hand is moved by a looping clip, while DragHint works out
 * the card's visibility anew every frame from the state of the run. Nothing has to start or stop
 * the hint.
 */
#include "scenes/screens/play/DragHint.h"

#include "engine/motion/AnimationPlayer.h"
#include "engine/ui/WidgetGroup.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/play/Gameplay.h"
#include "gameplay/play/Player.h"
#include "scenes/kit/Kit.h"

namespace {

/// On the player's clock.
constexpr float kGoneAt = 1.9f, kFadeSeconds = 0.35f;
// Half the hand's way. The track is 2 * 250 + 60 = 560 wide, so it reaches 30 past either turning
// point.
constexpr float kSwing = 250;

class DragHint : public Component {
 public:
  Ref<WidgetGroup> hint;
  Ref<Label> songName;

  void OnLateFrame() override {
    const Gameplay& gameplay = *LevelManager::Instance()->gameplay;
    const Gameplay::Run& run = gameplay.CurrentRun();
    // A later pass does not bring the hint back, and the first note caught or missed ends it, even
    // before the time is up.
    const bool isOpening = gameplay.player->IsStarted() && run.pass == 1 && run.catches + run.misses == 0;
    // At 1 s the quotient is well over 1 and is clamped to full, at 1.725 s it is 0.5, and from
    // 1.9 s on it is 0.
    hint->alpha = isOpening ? Clamp01(float(kGoneAt - gameplay.player->playerTime) / kFadeSeconds) : 0;
    hint->Object().SetActive(hint->alpha > 0);
    songName->SetText(gameplay.currentLevel.name);
  }
};

void AddSlidingHand(SceneObject& card) {
  SceneObject& track = kit::Panel(card, {}, colors::kWhite.WithAlpha(0.25f), Image::kRound).Object();
  RectOf(track).PlaceCenter(anchor::kBottom, {0, 215}, {2 * kSwing + 60, 20});
  for (const auto& [icon, side] :
       {std::pair{"chevron_left", anchor::kLeft}, {"chevron_right", anchor::kRight}}) {
    Image& arrow = kit::Icon(track, icon, 0);
    // side.x is 0 on the left and 1 on the right, which puts the arrows' middles 50 outside the
    // track's ends.
    arrow.Box().PlaceCenter(side, {(side.x - 0.5f) * 100, 0}, Vec2(72));
    arrow.color = colors::kWhite;
  }

  Image& touch = kit::Panel(track, Vec2(68), kit::kYellow, Image::kRound);
  // A child of the yellow spot, so animating the spot carries the hand along.
  Image& hand = kit::Icon(touch.Object(), "hand", 0);
  hand.Box().PlaceCenter(anchor::kCenter, {20, -80}, Vec2(180));
  hand.color = colors::kWhite;

  // It takes 0.8 s each way and ends where it began, so the loop shows no jump.
  const Curve swing{{0, -kSwing}, {0.8f, kSwing, Ease::InOutSine}, {1.6f, -kSwing, Ease::InOutSine}};
  auto& clips = touch.Object().Add<AnimationPlayer>();
  clips.AddClip("Slide", AnimationClip{.loops = true}.Drive("", AnimationClip::Channel::X, swing));
  clips.restingClip = "Slide";
}

}  // namespace

void AddDragHint(SceneObject& parent) {
  SceneObject& card = kit::Panel(parent, {}, kit::kInk.WithAlpha(0.72f), 64).Object();
  RectOf(card).PlaceCenter({0.5f, 0.6f}, {0, 0}, {880, 520});
  // Sits on the parent and not on the card, because it switches the card off and must keep running
  // to switch it on again.
  auto& hint = parent.Add<DragHint>();
  hint.hint = card.Add<WidgetGroup>();
  hint.songName = kit::Name(card, kit::kTextSize);
  hint.songName->color = kit::kYellow;
  hint.songName->Box().Dock(anchor::kTop, 70, {.left = 40, .top = 40, .right = 40});
  Label& instruction = kit::Heading(card, "Drag to catch the notes");
  TextStyle oneLine = instruction.Style();
  oneLine.wrap = false;  // shrinks instead: a lone syllable on a second line would crowd the sliding hand
  instruction.SetStyle(oneLine);
  instruction.Box().Dock(anchor::kTop, 140, {.left = 40, .top = 110, .right = 40});
  AddSlidingHand(card);
}

REGISTER_COMPONENT(DragHint);
