/*
 * Lays points behind a moving object, drops them once they reach their lifetime, and turns the
 * rest into quads in world space. The late step appends at most one point, so the deque runs from
 * oldest to newest, and Draw rebuilds the vertices from it. Disabling the component clears the
 * trail.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

void TrailRenderer::OnDisable() {
  Drawable::OnDisable();
  Clear();
}

void TrailRenderer::OnLateFrame() {
  while (!points_.empty() && Time::Now() - points_.front().time >= lifetime) points_.pop_front();
  // Emission is recorded even when no point is laid. The first point after a break is unjoined, so
  // it skips the distance check and no quad bridges the gap.
  const bool joined = std::exchange(wasEmitting_, emitting) && !points_.empty();
  const Vec3 position = Object().Position();
  const Vec3 up = Object().WorldMatrix()[1];
  const Vec3 axis = glm::length(up) > 0 ? glm::normalize(up) : Vec3(0, 1, 0);
  if (!emitting || (joined && !MovedFrom(points_.back(), position, axis))) return;
  points_.push_back({position, axis, Time::Now(), joined});
}

bool TrailRenderer::MovedFrom(const Point& last, Vec3 position, Vec3 axis) const {
  const Vec3 shift = position - last.position;
  if (glm::length(shift) >= minPointDistance) return true;
  if (alignment != Alignment::Local) return false;
  // A blade turning about its middle moves its edges only.
  const Vec3 turn = (axis - last.axis) * (startWidth / 2);
  return glm::length(shift + turn) >= minPointDistance || glm::length(shift - turn) >= minPointDistance;
}

void TrailRenderer::Draw(Painter& painter, Pass) {
  vertices_.clear();
  indices_.clear();
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const Point& point = points_[i];
    const bool hasPrevious = i > 0 && point.joined;
    // Age runs from 0 when laid to 1 at expiry; a zero lifetime counts as expired, which avoids
    // dividing by zero.
    const float share = lifetime > 0 ? Clamp01(float(Time::Now() - point.time) / lifetime) : 1;
    const float halfWidth = Lerp(startWidth, endWidth, share) / 2;
    Vec3 side = point.axis * halfWidth;
    if (alignment == Alignment::View) {
      const bool hasNext = i + 1 < points_.size() && points_[i + 1].joined;
      // Spans both joined neighbors, which smooths corners; an isolated point gives zero, hence no
      // width.
      const Vec3 along = points_[hasNext ? i + 1 : i].position - points_[hasPrevious ? i - 1 : i].position;
      const Vec3 across = glm::cross(along, painter.CurrentView().Towards(point.position));
      side = glm::length(across) > 0 ? glm::normalize(across) * halfWidth : Vec3(0);
    }
    const Color shade = Lerp(startColor, endColor, share) * color;

    const auto first = std::uint32_t(vertices_.size());
    vertices_.push_back({point.position + side, {share, 0}, shade});
    vertices_.push_back({point.position - side, {share, 1}, shade});
    // Every point adds two vertices, so the previous pair starts at first - 2: with first = 2 the
    // triangles are 0, 1, 2 and 1, 3, 2.
    if (hasPrevious)
      indices_.insert(indices_.end(), {first - 2, first - 1, first, first - 1, first + 1, first});
  }
  painter.DrawTriangles(sprite.TextureAt(1), vertices_, indices_, Mat4(1));
}

REGISTER_COMPONENT(TrailRenderer);
