// Looks for a daily reward at launch and on each return to the game, and offers a blade after a run.
#pragma once

#include "engine/scene/Component.h"

class RewardPrompts : public Component {
 public:
  void OnStart() override;
  void OnPause(bool paused) override;

 private:
  void OnBackToHome();

  bool hasRunEnded_ = false;
};
