// The figure's bones, and the animations that move them.
#pragma once

#include "engine/motion/AnimationClip.h"

namespace figure_moves {

void AddSkeleton(SceneObject& skin);
/// For a skin: it bobs to a beat and slashes left, right, then with both blades.
AnimationClip Dance();
/// For the whole figure: at rest it turns a little to and fro.
AnimationClip Sway();
/// For the whole figure: a jump with a full turn.
AnimationClip Tornado();

}  // namespace figure_moves
