/*
 * Builds one mesh out of any number of shapes. Add first sets the placement, scale and colour of
 * the shape at hand, and the methods for the four kinds then work in the shape's own unit space.
 * Round parts go through AddSurface and flat plates through AddFacet; both end in AddVertex, which
 * applies the placement. Finish moves the gathered triangles out, so it comes last.
 */
#include "scenes/figure/Sculptor.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "scenes/figure/FigureModel.h"

namespace {

constexpr float kPi = glm::pi<float>();
constexpr int kFewestSides = 10, kMostSides = 48;
constexpr float kSidesPerRootOfRadius = 64;
constexpr float kRound = 2;

std::vector<Vec4> PointsOf(const ModelShape& shape) {
  std::vector<Vec4> points;
  for (std::vector<float> numbers : shape.points) {
    // Missing numbers become 0 and extra ones are cut, so a plate's (x, y) turns into (x, y, 0,
    // 0). The loop works on a copy, which leaves the shape as it was.
    numbers.resize(4);
    points.emplace_back(numbers[0], numbers[1], numbers[2], numbers[3]);
  }
  return points;
}

// A negative number has no real fractional power, so the sign is set aside and put back
// afterwards.
Vec3 SignedPower(Vec3 value, float power) {
  return glm::sign(value) * glm::pow(glm::abs(value), Vec3(power));
}

}  // namespace

void Sculptor::Add(const ModelShape& shape, Color color, bool mirror) {
  // The mirror is the outermost step, applied after the shape is scaled, turned and moved. A shape
  // at x = 0.3 therefore has its twin at -0.3, with its turn mirrored too.
  const Mat4 side = glm::scale(Mat4(1), {mirror ? -1 : 1, 1, 1});
  placement_ =
      glm::scale(glm::translate(side, shape.at) * glm::mat4_cast(RotationFromAngles(shape.turn)), shape.size);
  // The inverse transpose keeps normals upright on a shape that is scaled unevenly. It exists only
  // if no part of the size is 0.
  normalPlacement_ = glm::transpose(glm::inverse(glm::mat3(placement_)));
  scale_ = std::max({shape.size.x, shape.size.y, shape.size.z});
  color_ = color;

  switch (shape.kind) {
    case ModelShape::Kind::Ball: return AddBall(Vec3(0), 1, shape.cut, shape.squareness);
    case ModelShape::Kind::Drum: return AddDrum(shape.taper);
    case ModelShape::Kind::Tube: return AddTube(PointsOf(shape));
    case ModelShape::Kind::Plate: return AddPlate(PointsOf(shape));
  }
}

void Sculptor::AddBall(Vec3 centre, float radius, float cut, float squareness) {
  const int sides = SidesFor(radius);
  // The latitude at which the ball starts: a cut of -1 gives the south pole and so the whole ball,
  // and 0 gives the equator and so the upper half.
  const float lowest = std::asin(std::clamp(cut, -1.0f, 1.0f));
  AddSurface(sides, sides / 2, [&](Vec2 direction, float along) {
    const float latitude = Lerp(lowest, kPi / 2, along);
    const Vec2 ring = direction * std::cos(latitude);
    const Vec3 round{ring.x, std::sin(latitude), ring.y};
    if (squareness == kRound) return Point{centre + round * radius, round};
    // The round point is pushed out towards the corners of a box. With a squareness of 4 the
    // position takes the power 0.5, so 0.25 becomes 0.5, while the normal takes 1.5, which is the
    // slope of that same surface.
    return Point{centre + SignedPower(round, 2 / squareness) * radius,
                 SignedPower(round, 2 - 2 / squareness)};
  });
}

void Sculptor::AddDrum(float taper) {
  const int sides = SidesFor(1);
  AddSurface(sides, 1, [&](Vec2 direction, float along) {
    const Vec2 ring = direction * Lerp(1.0f, taper, along);
    // The radius shrinks by 1 - taper over a height of 2, and the normal leans up by that slope: a
    // taper of 0.5 gives 0.25.
    return Point{{ring.x, 2 * along - 1, ring.y}, {direction.x, (1 - taper) / 2, direction.y}};
  });
  // The lids have vertices of their own, because their normals point straight up or down and
  // sharing the wall's would round off the edge.
  for (const float end : {-1.0f, 1.0f}) {
    AddSurface(sides, 1, [&](Vec2 direction, float along) {
      const Vec2 ring = direction * along * (end > 0 ? taper : 1);
      return Point{{ring.x, end, ring.y}, {0, end, 0}};
    });
  }
}

void Sculptor::AddTube(const std::vector<Vec4>& course) {
  // Balls close the tube's ends and fill the gaps where two straight pieces meet at an angle.
  for (const Vec4& joint : course) AddBall(joint, joint.w, -1, kRound);
  for (std::size_t i = 1; i < course.size(); ++i) {
    const Vec4 from = course[i - 1], to = course[i];
    // Turns the y axis onto the piece's direction. Neighbouring points must differ, or there is no
    // direction to turn to.
    const Quat turn(Vec3(0, 1, 0), glm::normalize(Vec3(to - from)));
    AddSurface(SidesFor(std::max(from.w, to.w)), 1, [&](Vec2 direction, float along) {
      const Vec4 joint = Lerp(from, to, along);
      const Vec3 outwards = turn * Vec3(direction.x, 0, direction.y);
      return Point{Vec3(joint) + outwards * joint.w, outwards};
    });
  }
}

void Sculptor::AddPlate(const std::vector<Vec4>& outline) {
  const std::size_t count = outline.size();
  // Pairs the outline's points from both ends: of six, 0 goes with 5, 1 with 4 and 2 with 3. In an
  // odd outline the middle point is its own partner, and there the ridge runs down to the edge in
  // a tip.
  const auto opposite = [&](std::size_t i) { return count - 1 - i; };
  for (const float facing : {-1.0f, 1.0f}) {
    const auto ridge = [&](std::size_t i) {
      return Vec3(Vec2(outline[i] + outline[opposite(i)]) / 2.0f, i == opposite(i) ? 0 : facing);
    };
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t next = (i + 1) % count;
      AddFacet(outline[i], outline[next], ridge(i), facing);
      AddFacet(outline[next], ridge(next), ridge(i), facing);
    }
  }
}

void Sculptor::AddSurface(int sides, int bands, const Surface& surface) {
  const auto first = std::uint32_t(vertices_.size());
  // One column more than there are sides: the last repeats the first and closes the ring. A column
  // has bands + 1 vertices, which is the step from `here` to `beside`. The last column and the
  // last band start no triangles.
  for (int side = 0; side <= sides; ++side) {
    const float angle = 2 * kPi * float(side) / float(sides);
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    for (int band = 0; band <= bands; ++band) {
      AddVertex(surface(direction, float(band) / float(bands)));
      if (side == sides || band == bands) continue;
      const std::uint32_t here = first + side * (bands + 1) + band, beside = here + bands + 1;
      indices_.insert(indices_.end(), {here, here + 1, beside, beside, here + 1, beside + 1});
    }
  }
}

void Sculptor::AddFacet(Vec3 a, Vec3 b, Vec3 c, float facing) {
  const Vec3 normal = glm::cross(b - a, c - a);
  // Drops triangles without area, which AddPlate makes where two ridge points coincide, as between
  // the last point and the first. Their normal could not be normalized.
  if (glm::length(normal) == 0) return;
  for (const Vec3 corner : {a, b, c}) {
    indices_.push_back(std::uint32_t(vertices_.size()));
    // Corners are not shared between facets, so each facet is shaded flat. The normal is turned to
    // the side of the plate that the facet belongs to.
    AddVertex({corner, normal.z * facing < 0 ? -normal : normal});
  }
}

void Sculptor::AddVertex(Point point) {
  vertices_.push_back({.position = placement_ * Vec4(point.position, 1),
                       .color = color_,
                       .normal = glm::normalize(normalPlacement_ * point.normal)});
}

int Sculptor::SidesFor(float radius) const {
  // With the square root, the gap between the polygon and the true circle stays about the same at
  // all sizes. A radius of 0.25 gets 32 sides; 0.01 would get 6 and is raised to 10.
  return std::clamp(int(kSidesPerRootOfRadius * std::sqrt(std::abs(radius * scale_))), kFewestSides,
                    kMostSides);
}
