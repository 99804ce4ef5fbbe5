// An upright box that reports other triggers entering and leaving it to the components of its object.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Trigger : public Component {
 public:
  struct Box {
    Vec3 center{0};
    Vec3 halfSize{0};
  };

  explicit Trigger(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : size_(size), center_(center) {}

  /// In the object's own space. The box follows the object's position and scale, and stays upright.
  Vec3 Size() const { return size_; }
  Vec3 Center() const { return center_; }
  void SetSize(Vec3 size);
  void SetCenter(Vec3 center);

  Box WorldBox() const;
  /// Call after a jump: the way from the old place to the new one touches nothing.
  void Teleport();
  /// Where a ray with a direction of length 1 first meets the box.
  std::optional<Vec3> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class TriggerWorld;

  /// In the world's lists, where this trigger's boxes of the last step and of this one are kept.
  std::size_t slot_ = 0;
  Vec3 size_, center_;
};
