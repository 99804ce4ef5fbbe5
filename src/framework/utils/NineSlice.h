// Stretches the object's mesh by moving its halves apart, so that its corners keep their shape.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Mesh;

namespace RUverevave::Utilities {

class NineSlice : public Component {
 public:
  std::shared_ptr<const Mesh> originalMesh;
  Vec3 originalSize{1};
  /// In shares of the size.
  Vec3 originalPivot{0.5f};

  /// Always from the original, so scales do not add up. The object's trigger follows the new mesh.
  void SetScale(Vec3 scale);

  void OnStart() override;

 private:
  /// Where each axis is split.
  Vec3 checkSize_{0};
};

}  // namespace RUverevave::Utilities
