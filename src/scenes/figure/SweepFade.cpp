/*
 * Paints a small coverage texture that fades across the width of a blade's trail, and shares it as
 * one sprite per run.
 */
#include "scenes/figure/SweepFade.h"

#include "engine/core/PerRun.h"
#include "engine/render/Texture.h"

namespace {

constexpr int kLength = 4, kWidth = 32;

struct Fade {
  Fade() {
    std::vector<std::uint8_t> pixels;
    for (int row = 0; row < kWidth; ++row) {
      const float fromTip = (float(row) + 0.5f) / kWidth;
      // Rises over the first 8 percent to soften the tip's edge, is full up to 20 percent, then
      // falls to 0. Of the 32 rows, 3 to 5 are full.
      const float alpha = glm::smoothstep(0.0f, 0.08f, fromTip) * (1 - glm::smoothstep(0.2f, 1.0f, fromTip));
      pixels.insert(pixels.end(), kLength, std::uint8_t(255 * alpha));
    }
    const auto texture =
        std::make_shared<Texture>(glm::ivec2(kLength, kWidth), Texture::Format::Coverage, pixels);
    sprite = Sprite::FromTexture(texture, "SweepFade");
  }

  Sprite sprite;
};

}  // namespace

Sprite SweepFade() { return PerRun<Fade>().sprite; }
