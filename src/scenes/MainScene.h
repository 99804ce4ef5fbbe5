// The first scene: the managers, the screens and the play field. All of it lasts for the whole run.
#pragma once

class Scene;

void BuildMainScene(Scene& scene);
