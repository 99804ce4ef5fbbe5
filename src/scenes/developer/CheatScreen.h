// The looks of the cheat screen. It is for developers, so its labels are not translated.
#pragma once

class SceneObject;

void BuildCheatScreen(SceneObject& root);
