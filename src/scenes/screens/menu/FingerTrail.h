// The ribbon that follows a finger across the main menu.
#pragma once

class SceneObject;

void BuildFingerTrail(SceneObject& parent);
