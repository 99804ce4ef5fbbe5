// The state of the graphics context: where drawing goes, and the draw calls themselves.
#pragma once

#include <array>
#include <span>

#include "engine/render/Painter.h"
#include "engine/render/Picture.h"
#include "engine/render/Program.h"

class RenderTexture;

/// A texture or, without one, the window from `corner` on.
struct RenderTarget {
  RenderTexture* texture = nullptr;
  glm::ivec2 corner{0};
};

class Pipeline {
 public:
  void SetTarget(const RenderTarget& target, bool withDepth);
  void SetView(const View& view);
  /// In pixels of the target; nothing lifts the limit.
  void SetClip(const std::optional<Rect>& clip);
  /// These two clear what is within the clip.
  void Clear(Color color);
  void ClearDepth();

  void DrawBatch(std::span<const PaintVertex> vertices, std::span<const std::uint32_t> indices,
                 Texture* texture, bool blended, bool fogged);
  void DrawMesh(Mesh& mesh, std::size_t part, const Material& material, const Mat4& matrix, Color color);

  /// Returns when all that was asked for has been drawn.
  void Finish();
  /// The target must be a texture.
  Picture ReadPixels();

 private:
  /// Corner and size as the context counts them.
  glm::ivec4 ToContext(const Rect& pixels) const;
  Program& Prepare(unsigned features, const Mat4& matrix, bool blended, bool fogged);

  RenderTarget target_;
  View view_;
  Mat4 worldToClip_{1};
  std::array<Program, Program::kCombinations> programs_;
  GpuObject batchLayout_{GpuObject::Kind::VertexArray};
  GpuObject batchVertices_{GpuObject::Kind::Buffer}, batchIndices_{GpuObject::Kind::Buffer};
};
