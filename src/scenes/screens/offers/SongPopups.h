// The look of the popups around the song lists.
#pragma once

class SceneObject;

void BuildSongOffer(SceneObject& root);
void BuildSongSuggestion(SceneObject& root);
void BuildModeSelection(SceneObject& root);
