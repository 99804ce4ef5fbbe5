// Rounded rectangles are built of triangles whose outermost ring fades out. That needs no shader of its own,
// and the inside costs no more than a plain rectangle.

#include <algorithm>
#include <numbers>

#include "engine/render/Painter.h"

namespace {

constexpr int kMostCornerSteps = 24;
constexpr int kSoftEdgeBands = 4;

// The shape's outline moved inwards by `inset`, and the opacity there.
struct Ring {
  // Negative outside the edge.
  float inset;
  float opacity;
};

struct Rings {
  // Room for the two edges of a hollow shape at their softest; AddEdge does not check the limit.
  std::array<Ring, 2 * (kSoftEdgeBands + 1)> items;
  std::uint32_t count = 0;

  // Adds bands + 1 rings centred on `inset`. With inset 0, width 2 and one band they lie at -1 and
  // 1, with opacities `from` and `to`.
  void AddEdge(float inset, float width, int bands, float from, float to) {
    for (int i = 0; i <= bands; ++i) {
      const float share = float(i) / float(bands);
      items[count++] = {inset + (share - 0.5f) * width, Lerp(from, to, glm::smoothstep(0.0f, 1.0f, share))};
    }
  }
};

// From the outside in.
Rings RingsOf(const RoundedStyle& style, float pixel, bool hollow) {
  // A narrow fade looks the same with one band. The fade is never thinner than a pixel, which is
  // what smooths hard edges.
  const int bands = style.softness > 2 * pixel ? kSoftEdgeBands : 1;
  const float fade = std::max(style.softness, pixel);
  // An outline thinner than its fading edges gets fainter instead.
  const float peak = hollow ? std::min(style.outline / fade, 1.0f) : 1;
  Rings rings;
  rings.AddEdge(0, fade, bands, 0, peak);
  // Keeping the inner edge at least one fade further in means its first ring never lies outside
  // the last ring of the outer edge.
  if (hollow) rings.AddEdge(std::max(style.outline, fade), fade, bands, peak, 0);
  return rings;
}

// Enough to stay within a fifth of a pixel of the true arc.
int CornerSteps(float radiusInPixels) {
  // A chord over angle a strays from its arc by about radius * a² / 8. A radius of 16 gives 5
  // steps of 18 degrees, and so about 0.2 pixels. Very large radii hit the limit and stray
  // further.
  return int(std::min(std::ceil(1.25f * std::sqrt(radiusInPixels)), float(kMostCornerSteps)));
}

}  // namespace

void Painter::DrawRounded(const Rect& rect, const Mat4& matrix, Color color, const RoundedStyle& style) {
  AddRounded(nullptr, rect, matrix, color, style);
}

void Painter::DrawRoundedSprite(const Sprite& sprite, const Rect& rect, const Mat4& matrix, Color color,
                                float radius) {
  if (sprite && color.a > 0)
    AddRounded(StretchedTexture(sprite, rect, matrix), rect, matrix, color, {radius});
}

void Painter::AddRounded(const std::shared_ptr<Texture>& texture, const Rect& rect, const Mat4& matrix,
                         Color color, const RoundedStyle& style) {
  const Color bottomColor = style.bottomColor.value_or(color);
  const float scale = PixelsPerUnit(matrix);
  // Written as a negated test so that NaN sizes and scales are turned away too.
  if (!(rect.Width() > 0 && rect.Height() > 0 && scale > 0) || (color.a <= 0 && bottomColor.a <= 0)) return;

  const Vec2 half = rect.Size() / 2.0f;
  const float deepest = std::min(half.x, half.y);
  const float radius = std::clamp(style.radius, 0.0f, deepest);
  // An outline reaching the middle leaves no hole, so the shape is filled instead.
  const bool hollow = style.outline > 0 && style.outline < deepest;
  const Rings rings = RingsOf(style, 1 / scale, hollow);
  // The outermost ring has the largest arc, so its radius sets the steps for all rings.
  const int steps = std::max(CornerSteps((radius - rings.items[0].inset) * scale), 1);
  const std::uint32_t points = 4 * (steps + 1);

  // Each ring runs clockwise from the top of the right half.
  const std::uint32_t first = UseBatch(texture);
  constexpr std::array<Vec2, 4> kCorners{Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)};
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= steps; ++step) {
      // Each corner covers a quarter turn. The last step of one and the first of the next share an
      // angle but not a place; the quads between them form the straight side.
      const float angle = (float(corner) + float(step) / float(steps)) * std::numbers::pi_v<float> / 2;
      const Vec2 outwards{std::sin(angle), std::cos(angle)};
      for (const Ring& ring : std::span(rings.items).first(rings.count)) {
        const float inset = std::min(ring.inset, deepest);
        // Until the inset exceeds the radius, the arc's centre stays put: radius 10 and inset 4
        // give an arc of 6 about the same point. Beyond that the corner is sharp.
        const float ringRadius = std::max(radius - inset, 0.0f);
        const Vec2 point =
            rect.Center() + kCorners[corner] * (half - inset - ringRadius) + outwards * ringRadius;
        const Vec2 share = (point - rect.min) / rect.Size();
        // The outer ring lies beyond the rectangle, so its share can leave 0 to 1.
        const Color shade = Lerp(bottomColor, color, Clamp01(share.y));
        AddVertex(matrix * Vec4(point, 0, 1), {share.x, 1 - share.y},
                  shade.WithAlpha(shade.a * ring.opacity));
      }
    }
  }

  // Vertices are stored point by point, each with its rings from the outside in. The remainder
  // joins the last point to the first.
  const auto at = [&](std::uint32_t point, std::uint32_t ring) {
    return first + point % points * rings.count + ring;
  };
  const std::uint32_t innermost = rings.count - 1;
  for (std::uint32_t point = 0; point < points; ++point) {
    for (std::uint32_t ring = 0; ring < innermost; ++ring) {
      AddQuadIndices(at(point, ring), at(point + 1, ring), at(point + 1, ring + 1), at(point, ring + 1));
    }
  }
  if (hollow) return;
  // Fills the middle with strips between mirrored points. Eight points give the quads 0 1 6 7, 1 2
  // 5 6 and 2 3 4 5.
  for (std::uint32_t right = 0, left = points - 1; right + 1 < left; ++right, --left) {
    AddQuadIndices(at(right, innermost), at(right + 1, innermost), at(left - 1, innermost),
                   at(left, innermost));
  }
}
