// The message bus, for a caller: the bus itself and the ids of its messages.
#pragma once

#include "framework/utils/MessageBus.h"
#include "framework/utils/MessageBusType.h"
