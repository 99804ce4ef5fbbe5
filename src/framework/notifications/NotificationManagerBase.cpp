/*
 * Only registers the component, whose methods are defined inline in the header.
 */
#include "framework/notifications/NotificationManagerBase.h"

REGISTER_COMPONENT(RUverevave::LocalPush::NotificationManagerBase);
