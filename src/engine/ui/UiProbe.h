// What a player can see and reach of the widgets, for tests and scripted play. Lists are in drawing order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class SceneObject;

namespace ui_probe {

/// Every object on screen that answers a press. It may be covered by a see-through layer, or out of use.
std::vector<SceneObject*> VisibleButtons();
std::vector<std::string> VisibleButtonNames();
/// Without their markup.
std::vector<std::string> VisibleTexts();
/// A screen point at which a touch reaches the object; none when it is covered or out of view.
std::optional<Vec2> TouchPoint(const SceneObject& button);
/// The same for the first visible button of that name that can be reached.
std::optional<Vec2> TouchPoint(std::string_view buttonName);
/// A line for each visible label whose text runs out of its box or off the screen.
std::vector<std::string> OverflowingTexts();

}  // namespace ui_probe
