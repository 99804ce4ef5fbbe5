// Collects textured, coloured triangles and draws them in as few batches as their order allows.
// Every `matrix` leads from the shape's own space to the painter's: screen pixels from the bottom left in an
// overlay, the world under a camera.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/View.h"

class Material;
class Mesh;
class Pipeline;

struct PaintVertex {
  Vec3 position{0};
  Vec2 uv{0};  ///< from the texture's top left
  Color color = colors::kWhite;
};

/// The look of a rounded rectangle. Lengths are in the rectangle's own units.
struct RoundedStyle {
  /// Cut down to half the shorter side, so a large one gives a pill or a circle.
  float radius = 0;
  /// Above zero, only a band of this width inside the edge is drawn.
  float outline = 0;
  /// The width over which the edge fades, half inside and half outside; for shadows and glows.
  float softness = 0;
  /// Makes a vertical gradient from the colour at the top to this one.
  std::optional<Color> bottomColor = std::nullopt;
};

class Painter {
 public:
  explicit Painter(Pipeline& pipeline) : pipeline_(pipeline) {}

  /// No texture is plain white. `uv.min` is the texture's top left corner, shown at the top left of `rect`.
  void DrawQuad(const std::shared_ptr<Texture>& texture, const Rect& rect, const Rect& uv, const Mat4& matrix,
                Color color);
  void DrawTriangles(const std::shared_ptr<Texture>& texture, std::span<const PaintVertex> vertices,
                     std::span<const std::uint32_t> indices, const Mat4& matrix);
  void DrawRect(const Rect& rect, const Mat4& matrix, Color color);
  /// An empty sprite draws nothing. `unitsPerPixel` is the size, in the units of `rect`, of one of the
  /// sprite's pixels in borders and tiles. Tiles start at the bottom left.
  void DrawSprite(const Sprite& sprite, const Rect& rect, const Mat4& matrix, Color color,
                  DrawMode mode = DrawMode::Plain, float unitsPerPixel = 1);
  /// With smooth edges at any scale.
  void DrawRounded(const Rect& rect, const Mat4& matrix, Color color, const RoundedStyle& style);
  /// The sprite stretched over `rect` and cut to its rounded shape.
  void DrawRoundedSprite(const Sprite& sprite, const Rect& rect, const Mat4& matrix, Color color,
                         float radius);

  /// Limits drawing to a rectangle in screen pixels, within the limits already pushed.
  void PushClip(const Rect& pixels);
  void PopClip();
  /// The part of the screen that can be drawn on now.
  const Rect& Clip() const { return clips_.back(); }

  /// Screen pixels to a unit of the shape's own space, at that point of it.
  float PixelsPerUnit(const Mat4& matrix, Vec3 point = Vec3(0)) const;
  /// Draws what has been collected. Needed only before overwriting pixels of a texture that was just used.
  void Flush();

  // For the renderer and its drawables.

  /// Starts on a viewport of the pipeline's present target.
  void Begin(const View& view);
  /// Colours, blends and fogs what follows as the material says; none draws it plainly.
  void SetMaterial(const Material* material);
  void DrawMesh(Mesh& mesh, std::size_t part, const Material& material, const Mat4& matrix, Color color);
  const View& CurrentView() const { return view_; }

 private:
  /// Returns the index that the next vertex gets.
  std::uint32_t UseBatch(const std::shared_ptr<Texture>& texture, bool blended = true);
  void AddVertex(Vec3 position, Vec2 uv, Color color);
  void AddQuadIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  bool IsWorthDrawingUnblended(const Texture* texture, const Rect& rect, const Mat4& matrix,
                               Color color) const;
  const std::shared_ptr<Texture>& StretchedTexture(const Sprite& sprite, const Rect& rect,
                                                   const Mat4& matrix) const;
  void DrawSliced(const Sprite& sprite, const Rect& rect, const Mat4& matrix, Color color,
                  float unitsPerPixel);
  void DrawTiled(const Sprite& sprite, const Rect& rect, const Mat4& matrix, Color color,
                 float unitsPerPixel);
  void AddRounded(const std::shared_ptr<Texture>& texture, const Rect& rect, const Mat4& matrix, Color color,
                  const RoundedStyle& style);

  Pipeline& pipeline_;
  View view_;
  std::vector<Rect> clips_;
  Color tint_ = colors::kWhite;
  bool additive_ = false, fogged_ = false;

  std::shared_ptr<Texture> texture_;
  bool blended_ = true;
  std::vector<PaintVertex> vertices_;  // placed and premultiplied
  std::vector<std::uint32_t> indices_;
};
