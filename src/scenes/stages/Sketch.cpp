/*
 * Turns simple shapes into vertices and triangles that pile up in one mesh. Every shape goes
 * through Patch, which samples a function over a grid of shares from 0 to 1 and joins the results;
 * the shapes differ in where they put each spot and how opaque it is. Soft edges come from alpha
 * blended between neighbouring vertices, so a curved fade needs more rows. Calls chain, and later
 * shapes are drawn over earlier ones in the same mesh.
 */
#include "scenes/stages/Sketch.h"

#include <functional>

namespace stage {
namespace {

constexpr float kTurn = glm::two_pi<float>();

// Angle 0 points up and angles grow clockwise: a quarter turn gives (1, 0).
Vec2 Direction(float radians) { return {std::sin(radians), std::cos(radians)}; }
// The unit normal to the left of `way`. A zero vector has no direction, so neighbouring points of
// a path must differ.
Vec2 Across(Vec2 way) { return glm::normalize(Vec2(-way.y, way.x)); }
/// 0 at both ends of the share and 1 in the middle.
float Ridge(float share) { return glm::smoothstep(0.0f, 1.0f, 1 - std::abs(2 * share - 1)); }
float Falloff(float share) { return (1 - share) * (1 - share); }

}  // namespace

Points Polygon(int sides, float radius) {
  Points corners;
  // The half step and the minus sign put the first and last corners on either side of the bottom
  // edge: a square starts at its lower left and ends at its lower right.
  for (int i = 0; i < sides; ++i) corners.push_back(-radius * Direction(kTurn * (i + 0.5f) / sides));
  return corners;
}

Points GearOutline(int teeth, float radius) {
  constexpr float kRootShare = 0.86f;
  Points corners = Polygon(4 * teeth, radius);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // Of the four corners per tooth, the first two are pulled in to form the gap and the next two
    // stay out as the tip.
    if (i % 4 < 2) corners[i] *= kRootShare;
  }
  return corners;
}

Sketch& Sketch::Patch(int columns, int rows, const std::function<Spot(float, float)>& spotAt) {
  const std::uint32_t stride = rows + 1;
  for (int column = 0; column <= columns; ++column) {
    for (int row = 0; row <= rows; ++row) {
      const Spot spot = spotAt(float(column) / columns, float(row) / rows);
      // Counted from all vertices so far, so that a shape added to a filled sketch refers to its
      // own vertices.
      const auto here = std::uint32_t(vertices_.size());
      vertices_.push_back({Vec3(spot.position, 0), colors::kWhite.WithAlpha(spot.alpha)});
      if (column == 0 || row == 0) continue;
      // Two triangles close the cell behind this spot. In an empty sketch, a 1 x 1 patch has a
      // stride of 2 and ends with {3, 2, 0, 3, 0, 1}.
      indices_.insert(indices_.end(),
                      {here, here - 1, here - stride - 1, here, here - stride - 1, here - stride});
    }
  }
  return *this;
}

Sketch& Sketch::Solid(float fromY, float toY) {
  return Patch(1, 1, [=](float u, float v) {
    return Spot{{Lerp(-kHalfWidth, kHalfWidth, u), Lerp(fromY, toY, v)}, 1};
  });
}

Sketch& Sketch::Haze(float fromY, float toY) {
  return Patch(1, 8, [=](float u, float v) {
    return Spot{{Lerp(-kHalfWidth, kHalfWidth, u), Lerp(fromY, toY, v)}, Falloff(v)};
  });
}

Sketch& Sketch::Glow(Vec2 center, Vec2 radii) {
  const bool isLarge = radii.x > 1.5f;
  return Patch(isLarge ? 24 : 10, isLarge ? 5 : 2, [=](float u, float v) {
    return Spot{center + radii * v * Direction(kTurn * u), Falloff(v)};
  });
}

Sketch& Sketch::Line(Vec2 from, Vec2 to, float width) {
  return Patch(1, 2, [=](float u, float v) {
    return Spot{Lerp(from, to, u) + Across(to - from) * width * (v - 0.5f), Ridge(v)};
  });
}

Sketch& Sketch::Streak(const Points& path, float width) {
  const int last = int(path.size()) - 1;
  return Patch(last, 2, [&](float u, float v) {
    // Rounding recovers the point's index from the share, which may land just below a whole
    // number. The path needs at least two points.
    const int i = int(std::round(u * last));
    const Vec2 across = Across(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]);
    return Spot{path[i] + across * width * (v - 0.5f) * (0.4f + 0.6f * Ridge(u)), Ridge(u) * Ridge(v)};
  });
}

Sketch& Sketch::Loop(const Points& corners, float width) {
  const int count = int(corners.size());
  return Patch(count, 2, [&](float u, float v) {
    // The last column wraps to corner 0, which closes the ring.
    const int i = int(std::round(u * count)) % count;
    const Vec2 before = Across(corners[i] - corners[(i + count - 1) % count]);
    const Vec2 after = Across(corners[(i + 1) % count] - corners[i]);
    // Lengthens the offset at a corner so that both edges keep their width: at a right angle the
    // dot product is 0 and the mitre is 1.41 long. An outline that doubles straight back would
    // divide by zero.
    const Vec2 mitre = (before + after) / (1 + glm::dot(before, after));
    return Spot{corners[i] + mitre * width * (v - 0.5f), Ridge(v)};
  });
}

Sketch& Sketch::Beam(float length, float width, float degrees) {
  const Vec2 way = Direction(glm::radians(degrees));
  return Patch(6, 6, [=](float u, float v) {
    return Spot{way * length * u + Across(way) * width * (0.06f + u) * (v - 0.5f), (1 - u) * Ridge(v)};
  });
}

Sketch& Sketch::Rails(float x, float width) {
  constexpr float kBottom = -9;
  for (const float end : {-x, x}) {
    const Vec2 way{end, kBottom};
    Patch(4, 2, [=](float u, float v) {
      return Spot{way * u + Across(way) * width * (0.2f + u) * (v - 0.5f), std::sqrt(u) * Ridge(v)};
    });
  }
  return *this;
}

Sketch& Sketch::Curtain(float height, float phase) {
  return Patch(64, 6, [=](float u, float v) {
    const float x = Lerp(-kHalfWidth, kHalfWidth, u);
    const float hem = 0.9f * std::sin(0.55f * x + phase) + 0.3f * std::sin(1.4f * x + 2 * phase);
    const float folds = 0.75f + 0.15f * std::sin(2.3f * x + phase) + 0.1f * std::sin(5.1f * x);
    // The hem itself is transparent and the next row the brightest, so the lower edge is soft too.
    // Adding `v` to x leans the sheet one unit to the right at its top.
    return Spot{{x + v, hem + height * v * folds}, v == 0 ? 0 : Falloff(v) * folds};
  });
}

}  // namespace stage
