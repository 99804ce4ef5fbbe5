// What the animal plays among: the lanes with their catch marks, and the ground with a scale of height.
#pragma once

#include <cstdint>
#include <map>

#include "engine/render/Drawable.h"
#include "engine/text/TextBlock.h"

class Camera;
class Character;

namespace field {

/// The scale of height marks every `tick` metres and labels every `label` metres.
struct ScaleSteps {
  std::int64_t tick, label;
  bool operator==(const ScaleSteps&) const = default;
};
/// However far the camera pulls back, the labels keep apart on the screen; the steps go 5, 10, 20, 50, 100
/// m...
ScaleSteps ScaleStepsFor(float halfHeightSeen);
/// The height in the world at which the scale ends, below the panels at the top of the screen: those of play
/// while the animal is down, the result's corner button once it has risen.
float ScaleCeiling(const Camera& camera, float rise);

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
  /// Where the height reached is written, outline and all, in the world; empty while the animal is down.
  Rect HeightReachedArea();

 private:
  float FeetY() const;
  Mat4 MarkAt(Vec3 place) const;
  void DrawScale(Painter& painter, float groundY);
  Mat4 HeightReachedAt() const;
  void SetHeightReached(float groundY);
  void DrawHeightReached(Painter& painter, float groundY);

  std::map<std::int64_t, TextBlock> heightLabels_;
  TextBlock heightReached_;
};

}  // namespace field
