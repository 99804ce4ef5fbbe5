// The menu's decorations for Christmas and Halloween. Out of season they draw nothing.
#pragma once

class SceneObject;

/// Around the animal that stands in this area.
void AddSeasonalDressing(SceneObject& area);
