// The screen framework, for a caller: screens shown and hidden by their number with parameters, the views and
// handlers that make them, and the animations of their widgets.
#pragma once

#include "framework/gui/GUIAnimation.h"
#include "framework/gui/GUIManager.h"
