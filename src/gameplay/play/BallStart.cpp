/*
 * Runs the start block from its appearance to its hit. Each enabling sets its parts back to their
 * starting look and starts timed routines for the arrow, the light and the indicator, with delays
 * taken from GamePlayConstant. OnHit swaps the parts for a burst and cancels the indicator's
 * pending steps before it plans the hiding anew.
 */
#include "gameplay/play/BallStart.h"

#include "engine/motion/AnimationPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Trigger.h"
#include "framework/utils/WaitAndDo.h"
#include "gameplay/play/GamePlayConstant.h"

using RUverevave::Utilities::WaitAndDo;
using Direction = LevelData::Direction;

namespace {

constexpr float kArrowStartAngle = 90;
constexpr float kBurstSeconds = 2, kIndicatorLinger = 0.1f;

const GamePlayConstant& Timings() { return *GamePlayConstant::Instance(); }

}  // namespace

float BallStart::ArrowAngle(Direction direction) {
  switch (direction) {
    case Direction::DownLeft: return -45;
    case Direction::Down: return -90;
    case Direction::DownRight: return -135;
    case Direction::Right: return 180;
    case Direction::UpLeft: return 45;
    case Direction::Up: return 90;
    case Direction::UpRight: return 135;
    default: return 0;
  }
}

float BallStart::IndicatorTilt(Direction direction) {
  // Only the diagonals tilt: opposite ones lie on the same line and so share an angle.
  if (direction == Direction::DownLeft || direction == Direction::UpRight) return 45;
  return direction == Direction::DownRight || direction == Direction::UpLeft ? -45 : 0;
}

void BallStart::OnEnable() {
  // Each enabling begins as Right, so the arrow ends at 180 degrees and the indicator has no tilt.
  direction = Direction::Right;
  timePassedAfterSpawn = 0;
  for (const auto& part : {tutorialAnimation, arrowBox, reflectObject}) part->SetActive(true);
  squareBox->SetActive(false);
  hitEffect->Object().SetActive(false);
  rayCastCollider->SetEnabled(true);
  indicator->Object().SetLocalAngles({0, -180, IndicatorTilt(direction)});

  StartRoutine(TurnArrow(ArrowAngle(direction)));
  StartRoutine(WaitAndDo(Timings().BALL_LIGHTNING_DASH_TIME, [this] { lightColEffect->Play(); }));
  showingIndicator_ = StartRoutine(WaitAndDo(Timings().BALL_DELAY_TIME_TO_PLAY_INDICATOR, [this] {
    indicator->Object().SetActive(true);
    indicator->Play(kIndicatorClip);
  }));
}

void BallStart::OnDisable() {
  if (indicator) indicator->Object().SetActive(false);
}

void BallStart::OnHit(const std::vector<Direction>& /*directions*/) {
  isHitMC = true;
  for (const auto& part : {tutorialAnimation, arrowBox, squareBox, reflectObject}) part->SetActive(false);
  rayCastCollider->SetEnabled(false);
  hitEffect->Object().SetActive(true);
  hitEffect->Play();
  StartRoutine(WaitAndDo(kBurstSeconds, [this] { hitEffect->Object().SetActive(false); }));

  // Without this, a hit during the delay would be followed by the indicator appearing.
  showingIndicator_.Stop();
  // A second hit restarts the 0.1 s wait instead of leaving two running.
  hidingIndicator_.Stop();
  hidingIndicator_ =
      StartRoutine(WaitAndDo(kIndicatorLinger, [this] { indicator->Object().SetActive(false); }));
}

Routine BallStart::C_MoveUp(Vec3 desiredPos) {
  co_await Seconds(Timings().BALL_DELAY_TIME_TO_MOVE_UP);
  // The routine ends as the move begins, not when the height is reached.
  Animate(*this).MoveYTo(desiredPos.y, Timings().BALL_TIME_TO_MOVE_UP, Ease::OutSine);
}

Routine BallStart::TurnArrow(float angle) {
  // An older turn would keep changing the angle that the relative turn below counts from.
  StopTweens(*arrowBox);
  arrowBox->SetLocalAngles({0, 0, kArrowStartAngle});
  co_await Seconds(Timings().BALL_DELAY_TIME_TO_START_ROTATE);
  // Relative to the 90 degrees set above: for Right the turn is 180 - 90 = 90.
  Animate(*arrowBox).RotateBy({0, 0, angle - kArrowStartAngle}, Timings().BALL_TIME_TO_ROTATE, Ease::OutSine);
}

REGISTER_COMPONENT(BallStart);
