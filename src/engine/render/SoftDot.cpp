/*
 * Computes a round white coverage dot once per run and hands out the sprite that wraps it.
 */
#include "engine/render/SoftDot.h"

#include "engine/core/PerRun.h"
#include "engine/render/Texture.h"

namespace {

constexpr int kSide = 64;

struct Dot {
  Dot() {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < kSide * kSide; ++i) {
      // Maps pixel centers into -1 to 1: column 0 gives 0.5 / 32 - 1 = -0.984, mirroring column
      // 63.
      const Vec2 fromCenter = (Vec2(i % kSide, i / kSide) + 0.5f) / (kSide / 2.0f) - 1.0f;
      pixels.push_back(std::uint8_t(255 * (1 - glm::smoothstep(0.0f, 1.0f, glm::length(fromCenter)))));
    }
    const auto texture = std::make_shared<Texture>(glm::ivec2(kSide), Texture::Format::Coverage, pixels);
    sprite = Sprite::FromTexture(texture, "SoftDot").WithPixelsPerUnit(kSide);
  }

  Sprite sprite;
};

}  // namespace

Sprite SoftDot() { return PerRun<Dot>().sprite; }
