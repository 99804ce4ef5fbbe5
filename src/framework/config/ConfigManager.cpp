/*
 * Registers the game's table registry as a component.
 */
#include "framework/config/ConfigManager.h"

REGISTER_COMPONENT(ConfigManager);
