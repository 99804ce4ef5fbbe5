/*
 * Registers the two hiding components, whose behaviour is in the header.
 */
#include "framework/utils/DisableOnDevice.h"

REGISTER_COMPONENT(DisableOnAndroid);
REGISTER_COMPONENT(LowDeviceWillDisableThis);
