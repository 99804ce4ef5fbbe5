// Checks whether a daily reward is due, at launch and on each return to the application.
#pragma once

#include "engine/scene/Component.h"
#include "profile/economy/DailyRewardLogic.h"

class DailyRewardWatch : public Component {
 public:
  void OnStart() override { DailyRewardLogic::CheckAvailableDailyReward(); }
  void OnPause(bool paused) override {
    if (!paused) DailyRewardLogic::CheckAvailableDailyReward();
  }
};
