// Draws white shapes with soft edges into one flat mesh, for a material to colour. They need no texture,
// which makes them the cheapest glow there is.
#pragma once

#include <functional>

#include "engine/render/Mesh.h"

namespace stage {

using Points = std::vector<Vec2>;

/// The corners of a regular polygon, with an edge at the bottom.
Points Polygon(int sides, float radius);
Points GearOutline(int teeth, float radius);

class Sketch {
 public:
  /// Wider than any screen, in backdrop units.
  static constexpr float kHalfWidth = 10;

  /// Across the whole width.
  Sketch& Solid(float fromY, float toY);
  /// Across the whole width, from full at `fromY` to nothing at `toY`.
  Sketch& Haze(float fromY, float toY);
  Sketch& Glow(Vec2 center, Vec2 radii);
  /// A line that is brightest along its middle.
  Sketch& Line(Vec2 from, Vec2 to, float width);
  /// The same, narrowing and fading to nothing at both ends.
  Sketch& Streak(const Points& path, float width);
  Sketch& Loop(const Points& corners, float width);
  /// Widens and fades from the origin, at that angle from straight up.
  Sketch& Beam(float length, float width, float degrees = 0);
  /// Two lines from the vanishing point to the bottom of the screen, where they are `x` to either side.
  Sketch& Rails(float x, float width);
  /// A waving sheet of light, bright at its lower hem.
  Sketch& Curtain(float height, float phase);

  std::shared_ptr<Mesh> ToMesh() const { return Mesh::FromVertices(vertices_, indices_); }

 private:
  struct Spot {
    Vec2 position;
    float alpha;
  };
  /// Joins (columns + 1) x (rows + 1) spots; `spotAt` gets the shares of the way along and across.
  Sketch& Patch(int columns, int rows, const std::function<Spot(float, float)>& spotAt);

  std::vector<MeshVertex> vertices_;
  Mesh::Indices indices_;
};

}  // namespace stage
