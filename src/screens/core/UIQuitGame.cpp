/*
 * Registers the quit dialog, whose button handling is in the header.
 */
#include "screens/core/UIQuitGame.h"

REGISTER_COMPONENT(UIQuitGame);
REGISTER_COMPONENT(UIQuitGameHandler);
