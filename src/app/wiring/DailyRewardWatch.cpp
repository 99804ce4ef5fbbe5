/*
 * Registers the component, whose methods are defined in its header.
 */
#include "app/wiring/DailyRewardWatch.h"

REGISTER_COMPONENT(DailyRewardWatch);
