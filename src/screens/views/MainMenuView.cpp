/*
 * Raises the start signal only when the current level is unlocked, and otherwise switches to the
 * song view.
 */
#include "screens/views/MainMenuView.h"

#include "framework/startup/GSystem.h"
#include "gameplay/level/LevelManager.h"

void MainMenuView::OnButton_StartGame() {
  if (GSystem::instance()->dinoUserData->IsUnlocked(LevelManager::Instance()->currentLevel)) {
    sig_OnStartGame.Raise();
  } else {
    OnButton_Song();
  }
}

REGISTER_COMPONENT(MainMenuView);
