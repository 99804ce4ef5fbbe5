/*
 * Keeps the mode in GamePlayConstant and blocks the button that belongs to it. A click stores the
 * mode first and then refreshes the pair, where either button may be absent.
 */
#include "screens/discovery/ExploreButtonsBottom.h"

#include "engine/ui/Button.h"
#include "gameplay/play/GamePlayConstant.h"

void ExploreButtonsBottom::RefreshUI() {
  const ExploreButtonsBottom& pair = *Instance();
  const int mode = GamePlayConstant::Instance()->exploreMode;
  if (pair.btn_Home) pair.btn_Home->SetInteractable(mode != kHome);
  if (pair.btn_Explore) pair.btn_Explore->SetInteractable(mode != kExplore);
}

void ExploreButtonsBottom::SetMode(int mode) {
  GamePlayConstant::Instance()->exploreMode = mode;
  RefreshUI();
}

REGISTER_COMPONENT(ExploreButtonsBottom);
