/*
 * Registers the two scene components among the helpers.
 */
#include "framework/utils/EmptyHelpers.h"

REGISTER_COMPONENT(CodeHelper);
REGISTER_COMPONENT(EventControl);
