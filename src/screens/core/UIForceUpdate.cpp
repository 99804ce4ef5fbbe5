/*
 * Registers the update notice, whose button opens playStoreLink after half a second.
 */
#include "screens/core/UIForceUpdate.h"

REGISTER_COMPONENT(UIForceUpdate);
REGISTER_COMPONENT(UIForceUpdateHandler);
