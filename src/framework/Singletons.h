// The bases through which the game's managers are reached: found in the scene, made at first use, kept as
// plain objects, or provided once by a scene.
#pragma once

#include "framework/startup/Singletons.h"
#include "framework/startup/SoleComponent.h"
