/*
 * Registers the view component, whose enter and exit logic is inline in its header.
 */
#include "screens/views/tm_UIView.h"

REGISTER_COMPONENT(tm_UIView);
