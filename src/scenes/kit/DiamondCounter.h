// The kit's counter of the player's diamonds, which keeps itself up to date.
#pragma once

#include "scenes/kit/Pieces.h"

namespace kit {

/// Place it through PillOf.
Label& DiamondCounter(SceneObject& parent, Vec2 size = {300, 92});

}  // namespace kit
