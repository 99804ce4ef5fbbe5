/*
 * Registers the notice, which its button or the back key closes.
 */
#include "screens/core/UINoAds.h"

REGISTER_COMPONENT(UINoAds);
REGISTER_COMPONENT(UINoAdsHandler);
