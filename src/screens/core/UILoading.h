// The full-screen wait of start-up and of a song's start.
#pragma once

#include "framework/GUI.h"

class UILoading : public GUIBase {};

using UILoadingHandler = HandlerOf<UILoading>;
