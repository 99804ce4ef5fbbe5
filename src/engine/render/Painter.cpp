/*
 * Turns shapes into placed, premultiplied triangles and collects them until the texture, blending,
 * fog or clip changes or a mesh comes between. A shape first calls UseBatch, which may empty the
 * lists, and then adds vertices and indices counted from the number it returned. Tint and additive
 * blending are baked into the vertices, so they can change within a batch. Begin has to come
 * before the drawing, because it sets the view and the lowest entry of the clip stack.
 */
#include "engine/render/Painter.h"

#include "engine/core/Contain.h"
#include "engine/render/Material.h"
#include "engine/render/Pipeline.h"
#include "engine/render/Texture.h"

namespace {

constexpr Rect kWholeTexture{{0, 0}, {1, 1}};
// Below this many pixels, ending a batch costs more than blending does.
constexpr float kSmallestUnblendedArea = 200 * 200;
constexpr float kMostTiles = 20000;
constexpr float kNearestDistance = 0.1f;

// The four cuts along one side of a sliced sprite. Borders shrink where they would overlap.
Vec4 Cuts(float from, float to, float firstBorder, float secondBorder) {
  const float borders = firstBorder + secondBorder;
  // From 0 to 10 with borders of 15 and 5, fit is 0.5 and the cuts are 0, 7.5, 7.5 and 10.
  const float fit = borders > to - from ? (to - from) / borders : 1;
  return {from, from + firstBorder * fit, to - secondBorder * fit, to};
}

}  // namespace

void Painter::Begin(const View& view) {
  // What is still collected belongs to the previous view and clip, so it has to go out before they
  // change.
  Flush();
  view_ = view;
  clips_.assign(1, view.viewport);
  SetMaterial(nullptr);
  pipeline_.SetView(view);
  pipeline_.SetClip(std::nullopt);
}

void Painter::SetMaterial(const Material* material) {
  const bool fogged = material && material->shading.fog && view_.fog.enabled;
  // Fog is a setting of the whole batch, so a change of it ends the batch, drawn with the old
  // value.
  if (fogged != fogged_) Flush();
  fogged_ = fogged;
  additive_ = material && material->shading.blend == Blend::Additive;
  tint_ = material ? material->Tint() + material->Emission() : colors::kWhite;
}

void Painter::PushClip(const Rect& pixels) {
  Flush();
  Rect clip = Clip().Intersection(pixels);
  // An empty clip is pushed as well, so that each push still has its pop.
  if (clip.IsEmpty()) clip = {};
  clips_.push_back(clip);
  pipeline_.SetClip(clip);
}

void Painter::PopClip() {
  Flush();
  // The viewport stays at the bottom, because Clip() needs an entry. With it alone, the pipeline
  // gets no clip.
  if (clips_.size() > 1) clips_.pop_back();
  pipeline_.SetClip(clips_.size() > 1 ? std::optional(Clip()) : std::nullopt);
}

float Painter::PixelsPerUnit(const Mat4& matrix, Vec3 point) const {
  // The longer of the two axes counts. Clip space is two units high, hence the half: a
  // projection[1][1] of 2/1080 and a height of 1080 leave just the scale.
  const float scale = std::max(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])));
  const float pixels = scale * view_.projection[1][1] * view_.viewport.Height() / 2;
  if (!view_.HasPerspective()) return pixels;
  // Things shrink with depth under perspective. The lower limit keeps a point level with the
  // camera from dividing by zero.
  return pixels / std::max(std::abs((view_.worldToView * (matrix * Vec4(point, 1))).z), kNearestDistance);
}

void Painter::Flush() {
  if (!indices_.empty()) {
    Contain([&] { pipeline_.DrawBatch(vertices_, indices_, texture_.get(), blended_, fogged_); });
  }
  vertices_.clear();
  indices_.clear();
  texture_ = nullptr;
}

std::uint32_t Painter::UseBatch(const std::shared_ptr<Texture>& texture, bool blended) {
  if (texture != texture_ || blended != blended_) {
    // Flush draws with the old texture and then resets it, so the new one can only be set
    // afterwards.
    Flush();
    texture_ = texture;
    blended_ = blended;
  }
  return std::uint32_t(vertices_.size());
}

// Premultiplied colour with no alpha adds, so additive and plain drawing share their batches.
void Painter::AddVertex(Vec3 position, Vec2 uv, Color color) {
  color = color * tint_;
  const float alpha = Clamp01(color.a);
  // With a tint of white, (1, 0.5, 0) at alpha 0.5 is stored as (0.5, 0.25, 0) with alpha 0.5, or
  // with alpha 0 when additive.
  vertices_.push_back({position, uv, (color * alpha).WithAlpha(additive_ ? 0 : alpha)});
}

void Painter::AddQuadIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  indices_.insert(indices_.end(), {a, b, c, a, c, d});
}

bool Painter::IsWorthDrawingUnblended(const Texture* texture, const Rect& rect, const Mat4& matrix,
                                      Color color) const {
  // Blending can be left out only where it would not change the result. A 100 by 100 rectangle at
  // 2 pixels per unit covers 40000 pixels and just reaches the limit.
  if (additive_ || color.a * tint_.a < 1 || (texture && !texture->IsOpaque())) return false;
  const float scale = PixelsPerUnit(matrix);
  return rect.Width() * rect.Height() * scale * scale >= kSmallestUnblendedArea;
}

void Painter::DrawQuad(const std::shared_ptr<Texture>& texture, const Rect& rect, const Rect& uv,
                       const Mat4& matrix, Color color) {
  if (color.a * tint_.a <= 0) return;
  const std::uint32_t first = UseBatch(texture, !IsWorthDrawingUnblended(texture.get(), rect, matrix, color));
  // Positions count upwards but v counts downwards, so the lower corners take uv.max.y.
  AddVertex(matrix * Vec4(rect.min.x, rect.min.y, 0, 1), {uv.min.x, uv.max.y}, color);
  AddVertex(matrix * Vec4(rect.min.x, rect.max.y, 0, 1), uv.min, color);
  AddVertex(matrix * Vec4(rect.max.x, rect.max.y, 0, 1), {uv.max.x, uv.min.y}, color);
  AddVertex(matrix * Vec4(rect.max.x, rect.min.y, 0, 1), uv.max, color);
  AddQuadIndices(first, first + 1, first + 2, first + 3);
}

void Painter::DrawTriangles(const std::shared_ptr<Texture>& texture, std::span<const PaintVertex> vertices,
                            std::span<const std::uint32_t> indices, const Mat4& matrix) {
  if (tint_.a <= 0) return;
  const std::uint32_t first = UseBatch(texture);
  for (const PaintVertex& vertex : vertices)
    AddVertex(matrix * Vec4(vertex.position, 1), vertex.uv, vertex.color);
  // The caller's indices start at zero. In a batch that already holds 8 vertices, index 2 becomes
  // 10.
  for (const std::uint32_t index : indices) indices_.push_back(first + index);
}

void Painter::DrawRect(const Rect& rect, const Mat4& matrix, Color color) {
  DrawQuad(nullptr, rect, kWholeTexture, matrix, color);
}

void Painter::DrawMesh(Mesh& mesh, std::size_t part, const Material& material, const Mat4& matrix,
                       Color color) {
  // Keeps the order of drawing: shapes collected earlier must reach the target before the mesh.
  Flush();
  pipeline_.DrawMesh(mesh, part, material, matrix, color);
}

const std::shared_ptr<Texture>& Painter::StretchedTexture(const Sprite& sprite, const Rect& rect,
                                                          const Mat4& matrix) const {
  // The direction stretched most decides. A sprite 50 wide over 100 units at 1.5 pixels per unit
  // asks for a scale of 3.
  const Vec2 stretch = glm::abs(rect.Size()) / sprite.Size();
  return sprite.TextureAt(std::max(stretch.x, stretch.y) * PixelsPerUnit(matrix, Vec3(rect.Center(), 0)));
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, const Mat4& matrix, Color color,
                         DrawMode mode, float unitsPerPixel) {
  if (!sprite || rect.IsEmpty() || color.a * tint_.a <= 0 || PixelsPerUnit(matrix) <= 0) return;
  // Slicing without borders, or tiling with no positive pixel size, falls through to one stretched
  // quad.
  if (mode == DrawMode::Sliced && sprite.border != SpriteBorder{}) {
    DrawSliced(sprite, rect, matrix, color, unitsPerPixel);
  } else if (mode == DrawMode::Tiled && unitsPerPixel > 0) {
    DrawTiled(sprite, rect, matrix, color, unitsPerPixel);
  } else {
    DrawQuad(StretchedTexture(sprite, rect, matrix), rect, kWholeTexture, matrix, color);
  }
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, const Mat4& matrix, Color color,
                         float unitsPerPixel) {
  const auto& texture = sprite.TextureAt(unitsPerPixel * PixelsPerUnit(matrix));
  const auto [left, bottom, right, top] = sprite.border;
  const Vec2 size = sprite.Size();
  const Vec4 x = Cuts(rect.min.x, rect.max.x, left * unitsPerPixel, right * unitsPerPixel);
  const Vec4 y = Cuts(rect.min.y, rect.max.y, bottom * unitsPerPixel, top * unitsPerPixel);
  const Vec4 u = Cuts(0, 1, left / size.x, right / size.x);
  // Borders count from the bottom and v from the top, so v falls as rows rise. A bottom border of
  // 10 in 100 puts v[1] at 0.9, and v[row + 1] is a cell's upper edge.
  const Vec4 v = 1.0f - Cuts(0, 1, bottom / size.y, top / size.y);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{{x[column], y[row]}, {x[column + 1], y[row + 1]}};
      // A border of zero leaves a row or column without area.
      if (!cell.IsEmpty())
        DrawQuad(texture, cell, {{u[column], v[row + 1]}, {u[column + 1], v[row]}}, matrix, color);
    }
  }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, const Mat4& matrix, Color color,
                        float unitsPerPixel) {
  const auto& texture = sprite.TextureAt(unitsPerPixel * PixelsPerUnit(matrix));
  // Under a matrix that stretches one way more than the other, a tile keeps the picture's proportions as
  // drawn, at the larger stretch that its texture is chosen for, instead of squashing its pattern.
  const Vec2 stretch{glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1]))};
  const Vec2 tile = sprite.Size() * unitsPerPixel * std::max(stretch.x, stretch.y) / stretch;
  // A rectangle 25 wide with tiles of 10 gets three columns, the last showing half a tile.
  const Vec2 count = glm::ceil(rect.Size() / tile);
  // Checked while the counts are still floats, before a huge one is converted to int.
  if (count.x * count.y > kMostTiles) return DrawQuad(texture, rect, kWholeTexture, matrix, color);
  for (int row = 0; row < int(count.y); ++row) {
    for (int column = 0; column < int(count.x); ++column) {
      const Rect cell{rect.min + tile * Vec2(column, row),
                      glm::min(rect.min + tile * Vec2(column + 1, row + 1), rect.max)};
      const Vec2 shown = cell.Size() / tile;
      // A tile cut short at the top keeps the lower part of the picture, so v starts at 1 -
      // shown.y.
      DrawQuad(texture, cell, {{0, 1 - shown.y}, {shown.x, 1}}, matrix, color);
    }
  }
}
