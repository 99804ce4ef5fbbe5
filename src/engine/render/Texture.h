// Pixels that can be drawn. They reach the graphics context only when first drawn, so none is needed before.
// Rows run from the top, and so does the v coordinate: (0, 0) is the top left corner, (1, 1) the bottom
// right.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GpuObject.h"

struct Picture;

class Texture {
 public:
  enum class Format {
    Rgba,     ///< four bytes a pixel, given with straight alpha
    Coverage  ///< one byte a pixel, drawn as white of that opacity
  };

  /// Transparent when no pixels are given.
  Texture(glm::ivec2 size, Format format, std::span<const std::uint8_t> pixels = {});
  explicit Texture(const Picture& picture);
  virtual ~Texture() = default;

  glm::ivec2 Size() const { return size_; }
  /// Known to have no transparent pixel, so that it can be drawn without blending.
  bool IsOpaque() const { return opaque_; }
  /// Replaces a block whose top left corner is `corner`. Throws if it does not fit or `pixels` is too short.
  void Update(glm::ivec2 corner, glm::ivec2 size, std::span<const std::uint8_t> pixels);
  /// A copy of half the size; nothing for a texture that has no pixels in memory.
  std::shared_ptr<Texture> Halved() const;

  /// For the renderer: uploads what has changed and makes this the texture in use.
  void Bind(bool repeat = false);

 protected:
  /// Without pixels in memory.
  explicit Texture(glm::ivec2 size);

  GpuObject gpu_{GpuObject::Kind::Texture};

 private:
  int BytesPerPixel() const { return format_ == Format::Rgba ? 4 : 1; }
  void Create();

  glm::ivec2 size_;
  Format format_ = Format::Rgba;
  std::vector<std::uint8_t> pixels_;  // premultiplied
  int firstStaleRow_ = 0, staleRowsEnd_ = 0;
  bool opaque_ = false, repeats_ = false;
};

/// A texture that a camera draws into. Transparent until then.
class RenderTexture final : public Texture {
 public:
  explicit RenderTexture(glm::ivec2 size) : Texture(size) {}

  /// For the renderer: directs drawing here. A depth buffer is made when it is first asked for.
  void BindAsTarget(bool withDepth);

 private:
  GpuObject framebuffer_{GpuObject::Kind::Framebuffer};
  GpuObject depth_{GpuObject::Kind::Renderbuffer};
};
