/*
 * Paints a panel or picture in layers: shadow, then body, then outline. Shape first settles the
 * rectangle that they share. A whole body goes straight to DrawBody; a horizontal or vertical fill
 * draws the same body under a clip, and a radial one is built by DrawSweep as a fan of triangles.
 * Shadow and outline follow the whole shape, whatever the fill.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

namespace {

/// A sweep is cut into this many wedges a turn; a multiple of 8, so that they meet a square's corners.
constexpr int kWedges = 64;

/// One of the curves round the middle between which a sweep is drawn.
struct Rim {
  float reach = 1;  // 1 is the edge of the shape
  float opacity = 1;
};

/// Draws a share of a turn, from the top, of the shape's rectangle (with a texture) or ellipse (without).
void DrawSweep(Painter& painter, const std::shared_ptr<Texture>& texture, const Rect& shape,
               const Mat4& matrix, Color color, float turns, std::span<const Rim> rims) {
  std::vector<PaintVertex> vertices;
  std::vector<std::uint32_t> indices;
  // Rounded up, with the last wedge cut short: 0.3 of a turn takes ceil(19.2) = 20 wedges, and the
  // last spoke is held at 0.3. The loop runs one further, as 20 wedges have 21 spokes.
  const int wedges = int(std::ceil(std::abs(turns) * kWedges));
  const auto stride = std::uint32_t(rims.size());
  for (int i = 0; i <= wedges; ++i) {
    const float angle =
        std::copysign(std::min(float(i) / kWedges, std::abs(turns)), turns) * glm::two_pi<float>();
    Vec2 direction(std::sin(angle), std::cos(angle));
    // Pushes the point from the circle out to the square: at an eighth of a turn (0.71, 0.71)
    // becomes (1, 1), the corner.
    if (texture) direction /= std::max(std::abs(direction.x), std::abs(direction.y));
    for (const Rim& rim : rims) {
      // Halved, because the edge lies half the shape's size from its middle.
      const Vec2 share = direction * rim.reach / 2.0f;
      const auto at = std::uint32_t(vertices.size());
      vertices.push_back({Vec3(shape.Center() + share * shape.Size(), 0),
                          Vec2(0.5f + share.x, 0.5f - share.y), color.WithAlpha(color.a * rim.opacity)});
      // The first spoke has none before it to join, and the first rim has none inside it.
      if (i == 0 || &rim == rims.data()) continue;
      // Two triangles fill the patch between this rim and the one inside it; subtracting the
      // stride gives the same rim on the previous spoke.
      indices.insert(indices.end(), {at, at - 1, at - stride, at - 1, at - stride - 1, at - stride});
    }
  }
  painter.DrawTriangles(texture, vertices, indices, matrix);
}

}  // namespace

void Image::Draw(Painter& painter, Color tint) {
  const Rect shape = Shape();
  // Written as a negation so that a NaN amount draws nothing too.
  if (shape.IsEmpty() || (needsSprite && !sprite) || (fill != Fill::Whole && !(fillAmount > 0))) return;
  const Mat4& matrix = Object().WorldMatrix();
  // Shadow and outline keep their own hue: they take only the alpha of `color`, not its red, green
  // and blue.
  const Color fade = tint.WithAlpha(tint.a * color.a);

  if (shadowColor.a > 0) {
    painter.DrawRounded({shape.min + shadowOffset, shape.max + shadowOffset}, matrix, shadowColor * fade,
                        {.radius = cornerRadius, .softness = shadowSoftness});
  }
  if (fill == Fill::Whole) {
    DrawBody(painter, shape, tint);
  } else {
    DrawPartly(painter, shape, tint);
  }
  if (outlineColor.a > 0) {
    painter.DrawRounded(shape, matrix, outlineColor * fade,
                        {.radius = cornerRadius, .outline = outlineWidth});
  }
}

float Image::Overhang() const {
  return softness + (shadowColor.a > 0 ? shadowSoftness + glm::length(shadowOffset) : 0);
}

bool Image::IsOpaque() const {
  if (color.a < 1 || fill != Fill::Whole || cornerRadius > 0 || ringWidth > 0 || softness > 0) return false;
  // A kept aspect may leave bare strips beside the picture, and a missing required sprite draws
  // nothing, so neither counts as opaque.
  return sprite ? !keepAspect && sprite.TextureAt(1)->IsOpaque() : !needsSprite && BottomColor().a >= 1;
}

Rect Image::Shape() const {
  const Rect box = Box().LocalRect();
  if (!sprite || !keepAspect || mode != DrawMode::Plain || box.IsEmpty()) return box;
  const Vec2 scales = box.Size() / sprite.Size();
  // The smaller ratio lets the whole picture fit: 100 by 50 in a box of 300 by 300 has ratios 3
  // and 6, and becomes 300 by 150, centred.
  const Vec2 size = sprite.Size() * std::min(scales.x, scales.y);
  return Rect::FromSize(box.Center() - size / 2.0f, size);
}

Color Image::BottomColor() const {
  return bottomColor ? bottomColor->WithAlpha(bottomColor->a * color.a) : color * bottomShade;
}

void Image::DrawBody(Painter& painter, const Rect& shape, Color tint) const {
  const Mat4& matrix = Object().WorldMatrix();
  if (sprite && cornerRadius > 0) {
    painter.DrawRoundedSprite(sprite, shape, matrix, color * tint, cornerRadius);
  } else if (sprite) {
    painter.DrawSprite(sprite, shape, matrix, color * tint, mode, pixelSize);
  } else if (cornerRadius > 0 || ringWidth > 0 || softness > 0) {
    painter.DrawRounded(shape, matrix, color * tint,
                        {cornerRadius, ringWidth, softness, BottomColor() * tint});
  } else {
    // With hard edges, so that panels meet without a seam.
    const Color top = color * tint, bottom = BottomColor() * tint;
    // Counterclockwise from the bottom left; the colours at the two heights make the gradient.
    const std::array<PaintVertex, 4> corners{{{{shape.min, 0}, {}, bottom},
                                              {{shape.max.x, shape.min.y, 0}, {}, bottom},
                                              {{shape.max, 0}, {}, top},
                                              {{shape.min.x, shape.max.y, 0}, {}, top}}};
    constexpr std::array<std::uint32_t, 6> kTriangles{0, 1, 2, 0, 2, 3};
    painter.DrawTriangles(nullptr, corners, kTriangles, matrix);
  }
}

void Image::DrawPartly(Painter& painter, const Rect& shape, Color tint) const {
  const Mat4& matrix = Object().WorldMatrix();
  const float amount = Clamp01(fillAmount);
  if (fill != Fill::Radial) {
    const Axis axis = fill == Fill::Horizontal ? kHorizontal : kVertical;
    Vec2 from = fillReversed ? shape.max : shape.min, to = fillReversed ? shape.min : shape.max;
    // Only the far end moves. From 0 to 200 at a quarter it comes to 50; reversed, it starts at
    // 200 and comes to 150.
    to[axis] = Lerp(from[axis], to[axis], amount);
    from = Object().ToWorld({from, 0});
    to = Object().ToWorld({to, 0});
    // The clip is in world space. Its corners are sorted because a reversed fill or a negative
    // scale swaps them.
    painter.PushClip({glm::min(from, to), glm::max(from, to)});
    DrawBody(painter, shape, tint);
    painter.PopClip();
    return;
  }

  const float turns = fillReversed ? -amount : amount;
  const float pixels = painter.PixelsPerUnit(matrix) * shape.Width();
  if (sprite) {
    // From the middle to the edge, without a soft rim.
    constexpr std::array kRims{Rim{0}, Rim{1}};
    DrawSweep(painter, sprite.TextureAt(pixels / sprite.Size().x), shape, matrix, color * tint, turns, kRims);
    return;
  }
  const float blur = 1 / std::max(pixels, 1.0f);  // half a pixel, as a share of the radius
  // The width is a share of the radius: a ring of 10 in a shape 100 wide leaves 1 - 20 / 100 = 0.8
  // open. At half the shape's width nothing is left open and it becomes a disc.
  const float inner = ringWidth > 0 ? std::max(0.0f, 1 - 2 * ringWidth / shape.Width()) : 0;
  const Rim hole = inner > 0 ? Rim{inner - blur, 0} : Rim{0, 1};
  // Opacity rises from 0 to 1 across the inner edge and falls back across the outer one, which
  // smooths both. A disc starts opaque at its middle instead.
  const std::array rims{hole, Rim{inner + blur, 1}, Rim{1 - blur, 1}, Rim{1 + blur, 0}};
  DrawSweep(painter, nullptr, shape, matrix, color * tint, turns, rims);
}

REGISTER_COMPONENT(Image);
