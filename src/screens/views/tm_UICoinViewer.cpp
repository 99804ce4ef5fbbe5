/*
 * Keeps the coin label in step with the player's record while the component is enabled.
 */
#include "screens/views/tm_UICoinViewer.h"

#include "engine/ui/Label.h"
#include "framework/startup/GSystem.h"

void tm_UICoinViewer::OnEnable() {
  DinoUserData& record = *GSystem::instance()->dinoUserData;
  record.sig_OnCoinChanged.Connect(*this, &tm_UICoinViewer::OnCoinChanged);
  // The signal tells only of changes, so the present amount is shown by hand.
  OnCoinChanged(record.coin());
}

void tm_UICoinViewer::OnDisable() {
  // The system may already be gone when the scene is torn down.
  if (GSystem* system = GSystem::instance()) system->dinoUserData->sig_OnCoinChanged.Disconnect(*this);
}

void tm_UICoinViewer::OnCoinChanged(std::int64_t coins) {
  m_coinCounter->SetText(std::to_string(coins));
  m_rootTransform->InvalidateLayout();
}

REGISTER_COMPONENT(tm_UICoinViewer);
