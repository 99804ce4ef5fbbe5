/*
 * Puts diamondAmount into the localized pattern once, at start, so a later change of the amount is
 * not shown.
 */
#include "screens/core/LoadingDiamondText.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizeManager.h"

void LoadingDiamondText::OnStart() {
  textbox->SetText(Format(LocalizeManager::GetText("Up to", ""), diamondAmount));
}

REGISTER_COMPONENT(LoadingDiamondText);
