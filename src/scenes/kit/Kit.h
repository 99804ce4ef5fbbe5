// The whole widget kit, for screen builders.
#pragma once

#include "engine/ui/Layout.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Frames.h"
#include "scenes/kit/PackTint.h"
#include "scenes/kit/Pieces.h"
#include "scenes/kit/SharedTextSize.h"
#include "scenes/kit/Texts.h"
