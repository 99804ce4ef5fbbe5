/*
 * Registers the view and its handler as components, nothing more.
 */
#include "screens/core/UIResult_NewStarCondition.h"

REGISTER_COMPONENT(UIResult_NewStarCondition);
REGISTER_COMPONENT(UIResult_NewStarConditionHandler);
