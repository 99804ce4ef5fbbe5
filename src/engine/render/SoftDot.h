// A white dot that fades towards its rim: the default particle, and a glow.
#pragma once

#include "engine/render/Sprite.h"

/// One unit across.
Sprite SoftDot();
