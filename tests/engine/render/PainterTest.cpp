/*
 * Paints with a Painter through the renderer's overlay hook and checks single pixels, counted from
 * the bottom left. Expect does the work for each test: it removes the painting connected by the
 * call before, connects the new one, takes one shot and compares the probes. Most probes sit a few
 * pixels from an edge, on both sides of it, so that a shift, a flip or a wrong cut shows.
 */
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "support/DrawingTest.h"

using namespace colors;

namespace {

// Red, with a blue top left quarter.
const Sprite& Marked() {
  static const Sprite sprite = *Sprite::Decode(R"(<svg width="20" height="20"><rect width="20" height="20"
      fill="#FF0000"/><rect width="10" height="10" fill="#0000FF"/></svg>)");
  return sprite;
}

constexpr Rect kScreen{{0, 0}, {100, 100}};
const Mat4 kInPlace{1};

class PainterTest : public DrawingTest {
 protected:
  struct Probe {
    int x, y;
    Color color;
  };

  void Expect(const char* what, std::function<void(Painter&)> paint, std::vector<Probe> probes) {
    Renderer::Current().onOverlay.Clear();
    Renderer::Current().onOverlay.Connect(*this, std::move(paint));
    const Picture shot = Shot();
    for (const auto& [x, y, color] : probes)
      EXPECT_THAT(shot.At(x, y), IsColor(color)) << what << " at " << x << ", " << y;
  }
};

TEST_F(PainterTest, DrawsSpritesUprightInEachMode) {
  Expect("plain, and crisp at five times its size",
         [](Painter& p) { p.DrawSprite(Marked(), kScreen, kInPlace, kWhite); },
         {{48, 52, kBlue}, {52, 52, kRed}, {48, 48, kRed}});
  Expect("sliced",
         [](Painter& p) {
           // The left and top borders of 12 keep their size, so the blue corner stays 10 pixels
           // wide: 8 in from both sides is blue, while 12 across or 13 down is red.
           p.DrawSprite(Marked().WithBorder({12, 2, 2, 12}), kScreen, kInPlace, kWhite, DrawMode::Sliced);
         },
         {{8, 92, kBlue}, {12, 92, kRed}, {8, 87, kRed}});
  Expect("tiled, with the last tile cut",
         [](Painter& p) {
           // Tiles of 20 start at the lower left, so the third begins at 40 and is cut at 45: x 44
           // is 4 into it, blue in a tile's upper half and red in its lower.
           p.DrawSprite(Marked(), {{0, 0}, {45, 45}}, kInPlace, kWhite, DrawMode::Tiled);
         },
         {{25, 35, kBlue}, {35, 35, kRed}, {44, 44, kRed}, {44, 35, kBlue}, {46, 35, kBlack}});
}

TEST_F(PainterTest, TilesKeepThePicturesProportionsUnderAStretch) {
  // Twice as wide as tall: each tile is drawn 40 by 40, not 40 by 20.
  Expect(
      "stretched sideways",
      [](Painter& p) {
        p.DrawSprite(Marked(), {{0, 0}, {45, 45}}, glm::scale(kInPlace, {2, 1, 1}), kWhite, DrawMode::Tiled);
      },
      {{10, 15, kRed}, {10, 25, kBlue}, {30, 25, kRed}, {10, 38, kBlue}, {10, 43, kRed}, {85, 25, kBlue}});
}

TEST_F(PainterTest, TilesOfAnOddSizeLeaveNoSeams) {
  const Sprite tile =
      *Sprite::Decode(R"(<svg viewBox="0 0 13 7"><rect width="13" height="7" fill="#FFFFFF"/></svg>)");
  std::vector<Probe> diagonal;
  // At scale 0.6 a tile is 7.8 by 4.2 pixels, so its edges fall between pixels. The diagonal
  // crosses each column and row once, so a seam right across the picture would meet a probe.
  for (int i = 0; i < 100; ++i) diagonal.push_back({i, i, kWhite});
  for (const float scale : {0.6f, 1.3f, 2.7f}) {
    Expect(
        "tiles", [=](Painter& p) { p.DrawSprite(tile, kScreen, kInPlace, kWhite, DrawMode::Tiled, scale); },
        diagonal);
  }
}

TEST_F(PainterTest, TransparentPixelsLeaveNoDarkFringe) {
  // Where the white and the transparent black mix, averaging colour apart from alpha would give
  // grey and darken the white beneath.
  const Sprite edge =
      Sprite::FromTexture(std::make_shared<Texture>(Picture{{2, 1}, {255, 255, 255, 255, 0, 0, 0, 0}}));
  Expect("white on white",
         [&](Painter& p) {
           p.DrawRect(kScreen, kInPlace, kWhite);
           p.DrawSprite(edge, kScreen, kInPlace, kWhite);
         },
         {{50, 50, kWhite}});
}

TEST_F(PainterTest, ClipsNestAndEnd) {
  Expect("clips",
         [](Painter& p) {
           p.PushClip({{0, 0}, {50, 40}});
           p.PushClip({{20, 20}, {100, 100}});
           p.DrawRect(kScreen, kInPlace, kRed);
           // Lies outside the overlap of the two clips above, (20, 20) to (50, 40), so nothing is
           // left to paint the blue on.
           p.PushClip({{80, 80}, {90, 90}});
           p.DrawRect(kScreen, kInPlace, kBlue);
           for (int i = 0; i < 3; ++i) p.PopClip();
           p.DrawRect({{90, 90}, {100, 100}}, kInPlace, kGreen);
         },
         {{20, 20, kRed},
          {49, 39, kRed},
          {19, 30, kBlack},
          {30, 40, kBlack},
          {85, 85, kBlack},
          {95, 95, kGreen}});
}

TEST_F(PainterTest, DrawsRoundedShapes) {
  const auto rounded = [](RoundedStyle style, Color color = kWhite) {
    return [=](Painter& p) { p.DrawRounded({{10.5f, 10}, {90, 90}}, kInPlace, color, style); };
  };
  const Color grey{0.5f, 0.5f, 0.5f};
  // The left edge at 10.5 covers half of pixel 10, hence the grey.
  Expect("smooth edge", rounded({20}),
         {{50, 50, kWhite}, {13, 13, kBlack}, {18, 18, kWhite}, {10, 50, grey}});
  // A radius beyond half the size has to be cut down to fit, and at half alpha a pixel painted by
  // two overlapping parts would come out brighter than grey.
  Expect("no pixel twice", rounded({999}, kWhite.WithAlpha(0.5f)),
         {{50, 50, grey}, {50, 49, grey}, {30, 70, grey}});
  Expect("outline", rounded({.radius = 20, .outline = 5}),
         {{50, 12, kWhite}, {50, 16, kBlack}, {50, 50, kBlack}});
  // The fade reaches 8 pixels either way from the edge at 10.5: 1 lies before it, 20 past it, and
  // 10 close to its middle.
  Expect("soft", rounded({.radius = 20, .softness = 16}),
         {{10, 50, grey}, {1, 50, kBlack}, {20, 50, kWhite}});
  Expect("gradient", rounded({.bottomColor = kBlue}, kRed), {{50, 89, kRed}, {50, 10, kBlue}});
  Expect("avatar", [](Painter& p) { p.DrawRoundedSprite(Marked(), kScreen, kInPlace, kWhite, 50); },
         {{30, 70, kBlue}, {70, 30, kRed}, {10, 90, kBlack}});
}

TEST_F(PainterTest, ATextureShowsLaterUpdatesAndOutlivesItsContext) {
  const auto atlas = std::make_shared<Texture>(glm::ivec2(3, 3), Texture::Format::Coverage);
  const auto paint = [&](Painter& p) { p.DrawQuad(atlas, kScreen, {{0, 0}, {1, 1}}, kInPlace, kGreen); };
  Expect("empty", paint, {{95, 5, kBlack}});
  const std::uint8_t full[] = {255};
  // The last texel of the last row shows at the lower right, as the texture's rows run from the
  // top down.
  atlas->Update({2, 2}, {1, 1}, full);
  Expect("updated", paint, {{95, 5, kGreen}, {95, 95, kBlack}});
  EXPECT_THROW(atlas->Update({3, 2}, {1, 1}, full), std::out_of_range);

  // The new run has a new graphics context, so the updated texel has to come from what the texture
  // itself has kept.
  Restart();
  Device::Current().screenSize = {100, 100};
  Expect("in the next run", paint, {{95, 5, kGreen}});
}

}  // namespace
