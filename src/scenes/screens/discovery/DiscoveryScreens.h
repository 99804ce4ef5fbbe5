// The looks of the screens for browsing the song catalogue.
#pragma once

class SceneObject;

void BuildDiscoveryScreen(SceneObject& root);
void BuildCategoryScreen(SceneObject& root);
