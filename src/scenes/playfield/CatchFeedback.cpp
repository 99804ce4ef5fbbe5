#include "scenes/playfield/CatchFeedback.h"

#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/text/WorldText.h"
#include "framework/localization/LocalizeManager.h"
#include "gameplay/play/Ball.h"
#include "gameplay/play/CameraShakeControl.h"
#include "gameplay/play/Character.h"
#include "gameplay/play/CharacterSkinController.h"
#include "gameplay/play/Gameplay.h"
#include "gameplay/play/PlatformController.h"
#include "gameplay/play/Player.h"
#include "scenes/kit/Style.h"
#include "scenes/playfield/FieldLayout.h"
#include "scenes/playfield/GradeLook.h"

namespace field {
namespace {

/// Words keep this near the middle, and below the catch height, where they hide no falling note.
constexpr float kWordsHalfWidth = 3.1f, kWordGap = 0.55f, kWordY = -1.55f;
/// A next note at least this far aside is one that the animal will move to.
constexpr float kLeastMove = 0.25f;

}  // namespace

class Ring : public Drawable {
 public:
  void Draw(Painter& painter, Pass) override {
    painter.DrawRounded({Vec2(-0.5f), Vec2(0.5f)}, Object().WorldMatrix(), color,
                        {.radius = 0.5f, .outline = 0.06f});
  }
};

CatchFeedback::CatchFeedback(Gameplay& gameplay) : gameplay_(gameplay) {}

void CatchFeedback::OnAttach() {
  word_ = AddDrawable<WorldText>(Object(), "Word", kWords, "",
                                 TextStyle{.size = 92, .outlineColor = kit::kInk, .outlineWidth = 9});
  ring_ = AddDrawable<Ring>(Object(), "Ring", kBurst);
  word_->color.a = ring_->color.a = 0;
}

void CatchFeedback::OnStart() {
  gameplay_->onCatch.Connect(*this, &CatchFeedback::OnCatch);
  gameplay_->onMiss.Connect(*this, &CatchFeedback::OnMiss);
}

// The animal runs on to its next note while the word shows, so the word stands on the other side.
void CatchFeedback::OnCatch(const Ball& ball, ScoreType grade) {
  const Character& character = *gameplay_->player->mainCharater;
  const Vec3 place = character.Object().Position();
  const Ball* next = gameplay_->platform->NextBallOf(character);
  const float move = next ? next->Object().Position().x - place.x : 0;
  ShowWord(grade, place, 0.35f, std::abs(move) < kLeastMove ? 0 : move > 0 ? -1 : 1);
  wordBesideAnimal_ = true;
  ShowRing(grade, {ball.Object().Position().x, 0, 0}, 1);

  Nod(character.skinController->head->Object());
}

bool CatchFeedback::Started::Repeats(const Look& now) const {
  return frame == Time::Frame() && look == now && tween.IsPlaying();
}

void CatchFeedback::OnMiss(const Ball& ball) {
  ShowWord(ScoreType::OhNO, ball.Object().Position(), 0.9f, 0);
  wordBesideAnimal_ = false;
  ShowRing(ScoreType::OhNO, ball.Object().Position(), 3);
  CameraShakeControl::Instance()->Shake_1();
}

// So placed, a word meets the animal only when the animal turns back or runs on past its next note. Then the
// word gives way: on the neck, which may be of its colour, it could not be read.
void CatchFeedback::OnLateFrame() {
  if (!wordBesideAnimal_ || word_->color.a == 0) return;
  SceneObject& word = word_->Object();
  const float halfWidth = word_->LocalBounds().Size().x * word.LocalScale().x / 2;
  const float nearest =
      gameplay_->player->mainCharater->Object().Position().x + wordSide_ * (kWordGap + halfWidth);
  const Vec3 place = word.Position();
  if (wordSide_ * (place.x - nearest) < 0) word.SetPosition({nearest, place.y, place.z});
}

void CatchFeedback::ShowWord(ScoreType grade, Vec3 place, float seconds, float preferredSide) {
  WorldText& word = *word_;
  const auto shown = [&] {
    const SceneObject& object = word.Object();
    return Look{.grade = grade,
                .place = place,
                .seconds = seconds,
                .side = preferredSide,
                .position = object.Position(),
                .scale = object.LocalScale(),
                .color = word.color};
  };
  if (wordStarted_.Repeats(shown())) return;
  const GradeLook& look = kGradeLooks.at(std::size_t(grade));
  word.SetText(LocalizeManager::GetText(look.word));
  word.color = look.color;

  // Beside what it is about, on the side that has more room, or on the preferred one when the word is as
  // large there.
  const float width = word.LocalBounds().Size().x;
  const auto room = [&](float side) { return kWordsHalfWidth - side * place.x - kWordGap; };
  wordSide_ = place.x > 0.5f ? -1 : 1;
  if (preferredSide != 0 && room(preferredSide) >= std::min(width, room(-preferredSide)))
    wordSide_ = preferredSide;
  const float scale = std::min(1.0f, room(wordSide_) / width);
  word.Object().SetPosition({place.x + wordSide_ * (kWordGap + width * scale / 2), kWordY, 0});
  word.Object().SetLocalScale(scale * 0.75f);
  StopTweens(word);
  const Tween tween = Animate(word).ScaleTo(scale, 0.12f, Ease::OutBack).Wait(seconds).FadeTo(word, 0, 0.15f);
  wordStarted_ = {Time::Frame(), shown(), tween};
}

void CatchFeedback::Nod(SceneObject& head) {
  const auto shown = [&head] { return Look{.scale = head.LocalScale()}; };
  if (nodStarted_.Repeats(shown())) return;
  StopTweens(head);
  head.SetLocalScale({1.18f, 0.82f, 1});
  nodStarted_ = {Time::Frame(), shown(), Animate(head).ScaleTo(1, 0.22f, Ease::OutBack)};
}

void CatchFeedback::ShowRing(ScoreType grade, Vec3 place, int pulses) {
  Ring& ring = *ring_;
  const auto shown = [&] {
    const SceneObject& object = ring.Object();
    return Look{.grade = grade,
                .place = place,
                .seconds = float(pulses),
                .position = object.Position(),
                .scale = object.LocalScale(),
                .color = ring.color};
  };
  if (ringStarted_.Repeats(shown())) return;
  ring.Object().SetPosition(place);
  StopTweens(ring);
  const auto widen = [&ring, color = kGradeLooks.at(std::size_t(grade)).color](float share) {
    ring.Object().SetLocalScale(Lerp(0.8f, 1.9f, share));
    ring.color = color.WithAlpha(1 - share * share);
  };
  ringStarted_ = {Time::Frame(), shown(), Animate(ring).Step(0.3f, Ease::OutQuad, widen).Loop(pulses)};
}

}  // namespace field

REGISTER_COMPONENT(field::Ring);
REGISTER_COMPONENT(field::CatchFeedback);
