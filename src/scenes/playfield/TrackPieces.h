// Builders of the start block and the obstacle, which the play field offers as templates but no level uses.
#pragma once

class SceneObject;

namespace field {

inline constexpr const char* kStartBlockTemplate = "BallStart";
inline constexpr const char* kObstacleTemplate = "Obstacle";

void BuildStartBlock(SceneObject& root);
void BuildObstacle(SceneObject& root);

}  // namespace field
