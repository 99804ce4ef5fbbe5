// Adds the components that connect the game's parts at run time. They last for the whole run.
#pragma once

class Scene;

void BuildWiring(Scene& scene);
