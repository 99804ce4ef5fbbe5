/*
 * A flag carries the end of a run over to the next return home, which uses it up. The daily check
 * does not depend on it.
 */
#include "app/wiring/RewardPrompts.h"

#include "framework/gui/GUIManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/play/Gameplay.h"
#include "profile/economy/DailyRewardLogic.h"
#include "profile/economy/UIBladeOffer.h"

void RewardPrompts::OnStart() {
  DailyRewardLogic::CheckAvailableDailyReward();
  LevelManager& levels = *LevelManager::Instance();
  levels.gameplay->onRunEnded.Connect(*this, [this](const auto&, const auto&) { hasRunEnded_ = true; });
  levels.onBackToHome.Connect(*this, &RewardPrompts::OnBackToHome);
}

void RewardPrompts::OnPause(bool paused) {
  if (!paused) DailyRewardLogic::CheckAvailableDailyReward();
}

void RewardPrompts::OnBackToHome() {
  // The exchange stands first, so the flag is cleared even when no blade is due. The other way
  // round, it would stay set for a later return without a run.
  if (std::exchange(hasRunEnded_, false) && UIBladeOffer::HasOffer()) {
    GUIManager::instance()->ShowGUI(GUIName::GUI_UIBladeOfferHandler);
  }
}
