/*
 * Reports each segment that enters the trigger through onBallReachDeadLine, and ignores other
 * triggers.
 */
#include "gameplay/play/DeadLine.h"

#include "engine/core/Log.h"
#include "gameplay/play/Ball.h"

void DeadLine::OnTriggerEnter(Trigger& other) {
  Ball* ball = Ball::Of(other);
  if (!ball) return;
  Log::Info("reach dead line");
  onBallReachDeadLine.Raise(*ball);
}

REGISTER_COMPONENT(DeadLine);
