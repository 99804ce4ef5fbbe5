// The managers that last for the whole run.
#pragma once

class Scene;

/// Adds them unless an earlier scene has.
void BuildSystem(Scene& scene);
