/*
 * Registers WidgetGroup as a component; its behaviour is in the header.
 */
#include "engine/ui/WidgetGroup.h"

REGISTER_COMPONENT(WidgetGroup);
