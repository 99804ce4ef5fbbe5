// A ribbon that follows its object through the world and fades behind it.
#pragma once

#include <deque>

#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"

class TrailRenderer : public Drawable {
 public:
  /// Which way the width of each point lies.
  enum class Alignment {
    /// Across the ribbon as the camera sees it, so that it always shows its full width.
    View,
    /// Along the object's own up axis as it stood when the point was laid: the surface that a blade
    /// sweeps, which is a thin line when seen edge on.
    Local,
  };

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
  Alignment alignment = Alignment::View;
  /// The seconds that a point of it lasts.
  float lifetime = 0.3f;
  float startWidth = 0.2f, endWidth = 0;
  Color startColor = colors::kWhite, endColor = colors::kWhite.WithAlpha(0);
  /// That the object, or with `Alignment::Local` either edge, must move before another point is laid.
  float minPointDistance = 0.02f;
  /// Stretched along it, with its left edge at the head; with `Alignment::Local`, its first row on the side
  /// that the axis points to.
  Sprite sprite;

 private:
  struct Point {
    Vec3 position;
    /// The object's up axis, a unit vector; used with `Alignment::Local`.
    Vec3 axis;
    double time;
    /// To the point before it; not so after a break in the emission.
    bool joined;
  };

  bool MovedFrom(const Point& last, Vec3 position, Vec3 axis) const;

  std::deque<Point> points_;
  bool wasEmitting_ = false;
  std::vector<PaintVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};
