/*
 * Registers Button as a component; its click handling is inline.
 */
#include "engine/ui/Button.h"

REGISTER_COMPONENT(Button);
