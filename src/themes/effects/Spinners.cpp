/*
 * Registers the two spinning components, whose code is all in the header.
 */
#include "themes/effects/Spinners.h"

REGISTER_COMPONENT(RotateObject);
REGISTER_COMPONENT(SecondTrailBehavior);
