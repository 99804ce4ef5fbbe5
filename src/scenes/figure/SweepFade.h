// How a blade's trail fades across its width: full at the tip, which moves the most in a swing, and gone
// towards the hilt, so that a turn leaves a glow rather than a flat sheet.
#pragma once

#include "engine/render/Sprite.h"

/// For a trail aligned with the blade, whose axis points to the tip.
Sprite SweepFade();
