/*
 * Resizes a mesh by sliding its vertices away from a split point on each axis instead of
 * stretching them, which keeps the borders at their thickness. OnStart works out the split and
 * must run before SetScale. SetScale starts from the original mesh, so repeated calls do not add
 * up.
 */
#include "framework/utils/NineSlice.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Trigger.h"

namespace RUverevave::Utilities {
namespace {

/// Away from the split by `growth`, and never across it.
float MoveFromSplit(float coordinate, float split, float growth) {
  // Growth is negative when shrinking: 0.3 with split 0 and growth -0.5 stops at 0 instead of
  // reaching -0.2.
  return coordinate > split ? std::max(coordinate + growth, split) : std::min(coordinate - growth, split);
}

}  // namespace

void NineSlice::OnStart() {
  checkSize_ = (0.5f - originalPivot) * Vec3(originalSize.z, originalSize.x, originalSize.y);
}

void NineSlice::SetScale(Vec3 scale) {
  if (!originalMesh) return;
  // Half of the added size for each side: size 2 at scale 3 gives 2, so -1 to 1 becomes -3 to 3.
  const Vec3 growth = (scale * originalSize - originalSize) / 2.f;
  // Keeps the pivot in place: none at pivot 0.5, and at pivot 0 exactly the growth, which cancels
  // the move of the lower side.
  const Vec3 pivotShift = 2.f * growth * (0.5f - originalPivot);
  std::vector<MeshVertex> vertices = originalMesh->Vertices();
  for (MeshVertex& vertex : vertices) {
    for (int axis = 0; axis < 3; ++axis) {
      vertex.position[axis] =
          MoveFromSplit(vertex.position[axis], checkSize_[axis], growth[axis]) + pivotShift[axis];
    }
    vertex.normal = Vec3(0);  // to be worked out anew
  }

  const auto mesh = originalMesh->WithVertices(std::move(vertices));
  Object().GetOrAdd<MeshRenderer>().mesh = mesh;
  if (auto* trigger = Object().Get<Trigger>()) {
    // The trigger follows the new mesh, so touch and sight agree.
    const Bounds& bounds = mesh->LocalBounds();
    trigger->SetSize(bounds.max - bounds.min);
    trigger->SetCenter((bounds.min + bounds.max) / 2.f);
  }
}

}  // namespace RUverevave::Utilities

REGISTER_COMPONENT(RUverevave::Utilities::NineSlice);
