/*
 * Keeps one character's score, neck and facing. Touching a ball only raises onBallHit; scoring,
 * neck growth and the score effect are separate calls that take the grade. RewardOf ties points,
 * neck share and counter to a grade, so that these calls agree. OnStart records the positions that
 * _Reset returns to, so it must run first.
 */
#include "gameplay/play/Character.h"

#include "engine/scene/SceneObject.h"
#include "gameplay/play/Ball.h"
#include "gameplay/play/CharacterAutoMove.h"
#include "gameplay/play/CharacterScoreEffect.h"
#include "gameplay/play/CharacterSkinController.h"
#include "gameplay/play/GamePlayConstant.h"
#include "gameplay/play/NeckExpander.h"
#include "themes/ThemePack.h"

namespace {

struct Reward {
  int points = 0;
  float neckShare = 0;
  int Character::*count = nullptr;
};

Reward RewardOf(ScoreType grade) {
  switch (grade) {
    case ScoreType::Perfect: return {4, 1.0f, &Character::perfectCount};
    case ScoreType::Amazing: return {2, 0.5f, &Character::amazingCount};
    case ScoreType::ItsOK: return {1, 0.25f, &Character::itsOKCount};
    // Other grades earn nothing, and their null count tells the callers that there is no counter.
    default: return {};
  }
}

}  // namespace

void Character::OnStart() {
  startPosition = Object().Position();
  originalBodyPos = body->LocalPosition();
}

void Character::OnTriggerEnter(Trigger& other) {
  if (Ball* ball = Ball::Of(other)) onBallHit.Raise(*this, *ball);
}

void Character::PlayScoreEffect(ScoreType grade) { scoreEffectPlayer->PlayScoreEffect(grade); }

void Character::ExpandNeck(ScoreType grade) {
  const float share = RewardOf(grade).neckShare;
  neckExpander->ExpandNeck(share);
  // The body sinks as the neck grows: ItsOK with a neck height of 0.8 lowers it by 0.25 * 0.8 =
  // 0.2.
  body->SetLocalPosition(body->LocalPosition() - Vec3(0, share * GetNeckHeight(), 0));
  neckExpander->PlaySwallowEffect();
}

void Character::AddScore(ScoreType grade) {
  const Reward reward = RewardOf(grade);
  score += reward.points;
  if (reward.count) ++(this->*reward.count);
}

float Character::GetScoreTypePercentage(ScoreType grade) const {
  const Reward reward = RewardOf(grade);
  // Keeps out a null counter and a division by zero. Otherwise 3 Perfect among 4 catches give 75.
  if (!reward.count || GetCatchCount() == 0) return 0;
  return float(this->*reward.count) / float(GetCatchCount()) * 100;
}

Vec3 Character::GetBodyPos() const { return body->Position(); }

float Character::GetNeckHeight() const { return neckExpander->GetNeckHeight(); }

void Character::ChangeSkin(const ThemePack& pack) {
  characterName = pack.m_Name;
  startRotateLeft = pack.m_RotateLeft;
  skinController->ChangeSkin(pack);
}

void Character::Face(bool left) {
  // Stores the new side, and leaves the angle alone if it is unchanged.
  if (std::exchange(isRotateLeft, left) == left) return;
  charObj->SetLocalAngles({0, left == startRotateLeft ? 180 : 0, 0});
}

void Character::MoveToTop(std::function<void()> onComplete) {
  const float seconds = GamePlayConstant::Instance()->TIME_MOVE_CHARACTER_TO_TOP;
  // A body at local height -6 sends charObj up to 6.
  Animate(*charObj)
      .MoveLocalYTo(std::abs(body->LocalPosition().y), seconds, Ease::InOutCubic)
      .OnComplete(std::move(onComplete));
}

void Character::_Reset() {
  // Comes first, or a rise still under way would move charObj off the zero set below.
  StopTweens(*charObj);
  isDead = false;
  score = 0;
  charObj->SetLocalPosition(Vec3(0));
  neckExpander->_Reset();
  body->SetLocalPosition(originalBodyPos);
  Object().SetPosition(startPosition);
  characterAutoMove->_Reset();
}

REGISTER_COMPONENT(Character);
