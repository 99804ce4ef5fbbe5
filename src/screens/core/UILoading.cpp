/*
 * Registers a wait screen that adds nothing to GUIBase.
 */
#include "screens/core/UILoading.h"

REGISTER_COMPONENT(UILoading);
REGISTER_COMPONENT(UILoadingHandler);
