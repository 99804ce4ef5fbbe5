// The colour controllers that turn over with the scheme, each with the props that it colours.
#pragma once

#include "scenes/stages/StageSet.h"

class ColorControllerTheme7;
class LightWallColorController;
class SteadyColorController;

namespace stage {

/// Two cones on the horizon; add it before the silhouettes.
void RigCones(StageSet& set, LightWallColorController& controller);
/// The floor's sheen, the dust and the two walls of streaks; add it after the floor.
void RigLightWalls(StageSet& set, LightWallColorController& controller);
/// The floor's sheen, mist, pools of light on the walkway and sparks beside it; add it after the floor.
void RigMistyWalk(StageSet& set, ColorControllerTheme7& controller);

}  // namespace stage
