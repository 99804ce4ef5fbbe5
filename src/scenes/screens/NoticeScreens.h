// The looks of the small screens that other parts of the game open for a moment.
#pragma once

class SceneObject;

void BuildLoadingScreen(SceneObject& root);
void BuildBusyOverlay(SceneObject& root);
void BuildDialog(SceneObject& root);
void BuildToast(SceneObject& root);
void BuildNoVideoNotice(SceneObject& root);
