// The play field: its camera, the animal, the segments, the dead line, and the managers that run a level on
// it.
#pragma once

class Scene;

void BuildPlayField(Scene& scene);
