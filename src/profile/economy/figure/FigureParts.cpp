/*
 * Finds the object that holds a blade by walking a skin's bone tree one name at a time, the trunk
 * first and then the arm of the wanted side. It also switches a parent's children so that one name
 * is shown.
 */
#include "profile/economy/figure/FigureParts.h"

#include <array>

#include "engine/scene/SceneObject.h"

namespace figure_parts {
namespace {

constexpr std::array kTrunk{"mixamorig_Hips", "mixamorig_Spine", "mixamorig_Spine1", "mixamorig_Spine2"};
constexpr std::array kLeftArm{"mixamorig_LeftShoulder", "mixamorig_LeftArm", "mixamorig_LeftForeArm",
                              "mixamorig_LeftHand", "LeftSword"};
constexpr std::array kRightArm{"mixamorig_RightShoulder", "mixamorig_RightArm", "mixamorig_RightForeArm",
                               "mixamorig_RightHand", "RightSword"};

// A missing step turns the rest of the walk into null, so one Follow can start from another's
// result.
SceneObject* Follow(const SceneObject* from, const auto& path) {
  SceneObject* found = nullptr;
  for (const char* name : path) from = found = from ? from->FindChild(name) : nullptr;
  return found;
}

}  // namespace

SceneObject* SwordHand(const SceneObject& skin, Side side) {
  return Follow(Follow(&skin, kTrunk), side == Side::Left ? kLeftArm : kRightArm);
}

// The others are hidden even without a match, so false leaves no child shown.
bool ShowOnly(const SceneObject& parent, std::string_view name) {
  for (const auto& child : parent.Children()) child->SetActive(child->name == name);
  return parent.FindChild(name) != nullptr;
}

}  // namespace figure_parts
