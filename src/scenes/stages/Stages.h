// The stages behind the play field: a template for each ThemeIndex, and the loader that shows them.
#pragma once

class Scene;
class SceneObject;

void BuildStages(Scene& scene);

namespace stage {

// Made of light.
void BuildLaserHall(SceneObject& root, bool hasShow);
void BuildSwordField(SceneObject& root, bool hasShow);
void BuildSquareTunnel(SceneObject& root, bool hasShow);
void BuildCometTails(SceneObject& root, bool hasShow);
void BuildStarGate(SceneObject& root, bool hasShow);
// In town.
void BuildCity(SceneObject& root, bool hasShow);
void BuildRockArena(SceneObject& root, bool hasShow);
// At a festival.
void BuildHauntedLane(SceneObject& root, bool hasShow);
void BuildLanternRiver(SceneObject& root, bool hasShow);
void BuildBlossomPath(SceneObject& root, bool hasShow);
void BuildWinterVillage(SceneObject& root, bool hasShow);
// In the open.
void BuildLagoon(SceneObject& root, bool hasShow);
void BuildFiveHills(SceneObject& root, bool hasShow);

}  // namespace stage
