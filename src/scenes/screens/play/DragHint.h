// Opens a run with the song's name and a hand that shows the drag, and is gone before the first note is near.
#pragma once

class SceneObject;

void AddDragHint(SceneObject& parent);
