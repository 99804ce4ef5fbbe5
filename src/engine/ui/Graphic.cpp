/*
 * Registers Graphic, the base of widgets that draw in their rectangle.
 */
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT(Graphic);
