/*
 * Registers the component, whose few methods are inline in the header.
 */
#include "screens/discovery/SearchControl.h"

REGISTER_COMPONENT(SearchControl);
