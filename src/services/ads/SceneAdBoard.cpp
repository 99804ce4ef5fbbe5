/*
 * Decides once, at the start, whether the two boards of a stage exist for this player, and later
 * plays the show animation of one board on request. Each request also writes its name to the
 * label.
 */
#include "services/ads/SceneAdBoard.h"

#include "engine/motion/AnimationPlayer.h"
#include "engine/text/WorldText.h"
#include "services/abtest/ABTestManagerBase.h"

using namespace RUverevave::ABTest;

void SceneAdBoard::OnStart() {
  const int option = ABTestManagerBase::Instance()->GetABTestOption(ABTestName::ABTEST_NATIVE_X_ADS);
  Log::Info("--ABTEST_NATIVE_X_ADS : {}", option);
  for (const auto& board : {animBoardLeft, animBoardRight}) {
    // Set for either outcome, so a board that the scene holds as active is switched off too.
    board->Object().SetActive(option == ABTestOption::ABTEST_NATIVE_X_ADS::ON);
  }
}

void SceneAdBoard::ShowBoardLeft() {
  animBoardLeft->SetTrigger(kShowTrigger);
  textMesh->SetText("ShowBoardLeft");
}

void SceneAdBoard::ShowBoardRight() {
  animBoardRight->SetTrigger(kShowTrigger);
  textMesh->SetText("ShowBoardRight");
}

REGISTER_COMPONENT(SceneAdBoard);
