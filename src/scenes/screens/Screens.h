// The screen manager with a handler for every screen of the game.
#pragma once

class Scene;

void BuildScreens(Scene& scene);
