/*
 * Registers Widget as a component; its behaviour is in the header.
 */
#include "engine/ui/Widget.h"

REGISTER_COMPONENT(Widget);
