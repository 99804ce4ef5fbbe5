/*
 * Picks the Halloween or the normal sprites and hands them to Dress.
 */
#include "themes/seasons/HalloweenEventUnit.h"

#include "framework/startup/GSystem.h"

void HalloweenEventUnit::Refresh() {
  Dress(GSystem::instance()->userData->isEnableHalloweenEvent ? sprArrayHalloween : sprArrayNormal);
}

REGISTER_COMPONENT(HalloweenEventUnit);
REGISTER_COMPONENT(HalloweenAnimBackground);
