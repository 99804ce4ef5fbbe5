/*
 * Registers the base holder as a component; its behaviour is in the header.
 */
#include "framework/startup/GSystemBase.h"

REGISTER_COMPONENT(RUverevave::GSystemBase);
