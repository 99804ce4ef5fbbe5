// The screens of a run.
#pragma once

class SceneObject;

void BuildInGameScreen(SceneObject& root);
void BuildPauseScreen(SceneObject& root);
void BuildContinueScreen(SceneObject& root);
void BuildResultScreen(SceneObject& root);
void BuildStarResultScreen(SceneObject& root);
