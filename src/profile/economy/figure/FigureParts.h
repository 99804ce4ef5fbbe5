// How the parts of the figure's model are found and switched.
#pragma once

#include <string_view>

class SceneObject;

namespace figure_parts {

/// Marks the skins.
inline constexpr const char* kSkinTag = "Player";
/// Shown for a blade that has no model.
inline constexpr const char* kLeftFallback = "LeftLaser";
inline constexpr const char* kRightFallback = "RightLaser";

enum class Side { Left, Right };

/// The bone of a skin that holds the blade on that side, if it has one.
SceneObject* SwordHand(const SceneObject& skin, Side side);
/// Shows the direct children of that name and hides the others; false when there is none.
bool ShowOnly(const SceneObject& parent, std::string_view name);

}  // namespace figure_parts
