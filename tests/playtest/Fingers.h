// Touches of the players that playtest makes up. Each runs the frames in which the game sees it.
#pragma once

#include <vector>

#include "engine/core/Math.h"

class Playtest;

/// A finger on each point, all in the same frame.
void TapAt(Playtest& playtest, const std::vector<Vec2>& points);
void PressBackKey(Playtest& playtest);
