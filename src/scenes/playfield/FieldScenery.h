// What the animal plays among: the lanes with their catch marks, and the ground with a scale of height.
#pragma once

#include <map>

#include "engine/render/Drawable.h"
#include "engine/text/TextBlock.h"

class Camera;
class Character;

namespace field {

class Scenery : public Drawable {
 public:
  Scenery(Camera& camera, Character& character);

 protected:
  /// What the camera sees, and a little more for its shaking.
  Rect Seen() const;

  Ref<Camera> camera_;
  Ref<Character> character_;
};

class LaneGuides : public Scenery {
 public:
  using Scenery::Scenery;
  void Draw(Painter& painter, Pass pass) override;
};

/// It stays under the animal's feet, so it sinks away as the neck grows.
class Ground : public Scenery {
 public:
  using Scenery::Scenery;
  void Draw(Painter& painter, Pass pass) override;

 private:
  Mat4 MarkAt(Vec3 place) const;
  void DrawScale(Painter& painter, float groundY);
  void DrawHeightReached(Painter& painter, float groundY);

  std::map<int, TextBlock> heightLabels_;
  TextBlock heightReached_;
};

}  // namespace field
