// The line below the character. A segment that reaches it is missed.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Ball;

class DeadLine : public Component {
 public:
  Event<Ball&> onBallReachDeadLine;

  void OnTriggerEnter(Trigger& other) override;
};
