/*
 * Registers the component, whose methods are all inline in the header.
 */
#include "screens/discovery/CoinExplore.h"

REGISTER_COMPONENT(CoinExplore);
