// A ribbon that follows its object through the world and fades behind it.
#pragma once

#include <deque>

#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"

class TrailRenderer : public Drawable {
 public:
  /// Call after a jump that should leave no streak.
  void Clear() { points_.clear(); }
  std::size_t PointCount() const { return points_.size(); }

  void OnDisable() override;
  void OnLateFrame() override;
  /// After whatever moves the object.
  int FrameOrder() const override { return 1000; }
  bool DrawsIn(Pass pass) const override { return pass == Pass::Blended && points_.size() > 1; }
  void Draw(Painter& painter, Pass pass) override;

  bool emitting = true;
  /// The seconds that a point of it lasts.
  float lifetime = 0.3f;
  float startWidth = 0.2f, endWidth = 0;
  Color startColor = colors::kWhite, endColor = colors::kWhite.WithAlpha(0);
  float minPointDistance = 0.02f;
  /// Stretched along it, with its left edge at the head.
  Sprite sprite;

 private:
  struct Point {
    Vec3 position;
    double time;
    /// To the point before it; not so after a break in the emission.
    bool joined;
  };

  std::deque<Point> points_;
  bool wasEmitting_ = false;
  std::vector<PaintVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};
