/*
 * Keeps premultiplied pixels in memory and copies them to the graphics context lazily. Update
 * writes a block and widens one range of stale rows; Bind creates the texture on first use,
 * uploads that range and empties it. A render texture keeps no pixels in memory: it starts
 * transparent and is filled by drawing through its framebuffer. Bind and BindAsTarget need a
 * current graphics context, while Update and Halved work on memory alone.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/Picture.h"

namespace {

// Returns whether all the pixels are opaque.
bool Premultiply(std::uint8_t* pixel, int count) {
  bool opaque = true;
  for (; count > 0; --count, pixel += 4) {
    if (pixel[3] == 255) continue;
    opaque = false;
    // Adding 127 rounds to the nearest value: 3 at alpha 128 gives (384 + 127) / 255 = 2, where
    // plain division would give 1.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
  return opaque;
}

void SetWrapping(GLint mode) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

}  // namespace

Texture::Texture(glm::ivec2 size) : size_(glm::max(size, 1)) {}

Texture::Texture(glm::ivec2 size, Format format, std::span<const std::uint8_t> pixels) : Texture(size) {
  format_ = format;
  pixels_.resize(std::size_t(size_.x) * size_.y * BytesPerPixel());
  if (pixels.empty()) return;
  // Starts true because Update can only clear it. Once cleared it stays so, even if opaque pixels
  // later cover the transparent ones.
  opaque_ = format == Format::Rgba;
  Update({0, 0}, size_, pixels);
}

Texture::Texture(const Picture& picture) : Texture(picture.size, Format::Rgba, picture.rgba) {}

void Texture::Update(glm::ivec2 corner, glm::ivec2 size, std::span<const std::uint8_t> pixels) {
  if (size.x <= 0 || size.y <= 0) return;
  const std::size_t rowBytes = std::size_t(size.x) * BytesPerPixel();
  // Subtracting the corner, already known not to be negative, avoids the overflow that adding it
  // to a large size could cause.
  const bool fits =
      corner.x >= 0 && corner.y >= 0 && size.x <= size_.x - corner.x && size.y <= size_.y - corner.y;
  if (!fits || pixels_.empty() || pixels.size() < rowBytes * size.y) {
    throw std::out_of_range("The block does not fit the texture");
  }
  for (int y = 0; y < size.y; ++y) {
    std::uint8_t* row = &pixels_[(std::size_t(corner.y + y) * size_.x + corner.x) * BytesPerPixel()];
    std::copy_n(&pixels[y * rowBytes], rowBytes, row);
    if (format_ == Format::Rgba && !Premultiply(row, size.x)) opaque_ = false;
  }
  // An end of 0 means that nothing is stale, so the old start is ignored. Otherwise the ranges
  // merge: rows 2 to 4 and 10 to 12 upload as 2 to 12.
  firstStaleRow_ = staleRowsEnd_ > 0 ? std::min(firstStaleRow_, corner.y) : corner.y;
  staleRowsEnd_ = std::max(staleRowsEnd_, corner.y + size.y);
}

std::shared_ptr<Texture> Texture::Halved() const {
  if (pixels_.empty()) return nullptr;
  // Rounds up to match the loops below: a width of 5 visits x = 0, 2 and 4, giving 3 columns, the
  // last of which repeats the edge pixel.
  auto half = std::make_shared<Texture>((size_ + 1) / 2, format_);
  half->opaque_ = opaque_;
  const int channels = BytesPerPixel();
  const auto at = [&](int x, int y) {
    return &pixels_[(std::size_t(std::min(y, size_.y - 1)) * size_.x + std::min(x, size_.x - 1)) * channels];
  };
  std::uint8_t* out = half->pixels_.data();
  for (int y = 0; y < size_.y; y += 2) {
    for (int x = 0; x < size_.x; x += 2) {
      const std::uint8_t *a = at(x, y), *b = at(x + 1, y), *c = at(x, y + 1), *d = at(x + 1, y + 1);
      for (int i = 0; i < channels; ++i) *out++ = (a[i] + b[i] + c[i] + d[i] + 2) / 4;
    }
  }
  return half;
}

void Texture::Create() {
  glBindTexture(GL_TEXTURE_2D, gpu_.Name());
  glTexStorage2D(GL_TEXTURE_2D, 1, format_ == Format::Rgba ? GL_RGBA8 : GL_R8, size_.x, size_.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  SetWrapping(GL_CLAMP_TO_EDGE);
  repeats_ = false;
  if (format_ == Format::Coverage) {
    // Only red is stored; reading it for the other channels too yields premultiplied white.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
  if (pixels_.empty()) {
    // New storage has undefined contents, so it is cleared explicitly. Four bytes a pixel are
    // right here, since only the constructor that keeps the Rgba format leaves `pixels_` empty.
    const std::vector<std::uint8_t> transparent(std::size_t(size_.x) * size_.y * 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, transparent.data());
  } else {
    firstStaleRow_ = 0;
    staleRowsEnd_ = size_.y;
  }
}

void Texture::Bind(bool repeat) {
  if (!gpu_.Exists()) Create();
  glBindTexture(GL_TEXTURE_2D, gpu_.Name());
  if (std::exchange(repeats_, repeat) != repeat) SetWrapping(repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  if (staleRowsEnd_ == 0) return;
  // Rows are packed without padding; the default alignment of 4 would misread a coverage texture 5
  // pixels wide.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow_, size_.x, staleRowsEnd_ - firstStaleRow_,
                  format_ == Format::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                  &pixels_[std::size_t(firstStaleRow_) * size_.x * BytesPerPixel()]);
  staleRowsEnd_ = 0;
}

void RenderTexture::BindAsTarget(bool withDepth) {
  const bool isNew = !framebuffer_.Exists();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
  if (isNew) {
    // Gives the texture its storage before it is attached, which is needed only once per
    // framebuffer.
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu_.Name(), 0);
  }
  if (withDepth && !depth_.Exists()) {
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Size().x, Size().y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.Name());
  }
}
