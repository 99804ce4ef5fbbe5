// The looks of the two revive screens.
#pragma once

class SceneObject;

void BuildReviveScreen(SceneObject& root);
void BuildStarReviveScreen(SceneObject& root);
