/*
 * Makes small red pictures as PNG, JPEG and SVG and checks how they are decoded, refused, loaded,
 * shared and unloaded. The decoding tests hand over the file's bytes directly, while the loading
 * tests write them as assets first and ask for them by path without the extension.
 */
#include <SDL_image.h>

#include "engine/device/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/DrawingTest.h"

namespace {

class PictureTest : public EngineTest {
 protected:
  std::string Png(glm::ivec2 size) {
    Picture picture{size};
    for (int i = 0; i < size.x * size.y; ++i) picture.rgba.insert(picture.rgba.end(), {255, 0, 0, 255});
    EXPECT_TRUE(picture.SavePng(dataFolder / "red.png"));
    return *ReadFile(dataFolder / "red.png");
  }

  std::string Jpeg(glm::ivec2 size) {
    // Called for the red.png it leaves in the data folder, which is then converted; its result is
    // not needed.
    Png(size);
    SDL_Surface* surface = IMG_Load((dataFolder / "red.png").c_str());
    IMG_SaveJPG(surface, (dataFolder / "red.jpg").c_str(), 95);
    SDL_FreeSurface(surface);
    return *ReadFile(dataFolder / "red.jpg");
  }

  // The stroke-width stands before the width, so a reader that took the first match for "width"
  // would get 3. The unit and the two kinds of quotes must be understood as well.
  const std::string svg = R"(<?xml version="1.0"?><svg stroke-width="3" width="64px" height='32'>
      <rect width="64" height="32" fill="#FF0000"/></svg>)";
};

TEST_F(PictureTest, EachFormatIsKnownByContentAndRefusedWhenCutShort) {
  for (const std::string& file : {Png({64, 32}), Jpeg({64, 32}), svg}) {
    const auto picture = Picture::Decode(file);
    ASSERT_TRUE(picture) << picture.Error();
    EXPECT_EQ(picture->size, glm::ivec2(64, 32));
    EXPECT_THAT(picture->At(63, 0), IsColor(colors::kRed));
    // The last 12 bytes of a PNG are its empty end chunk, so 24 fewer cut into the chunk before
    // it. In the SVG the same cut leaves the rect element open.
    for (const std::size_t length : {std::size_t(5), file.size() / 2, file.size() - 24}) {
      EXPECT_FALSE(Sprite::Decode(file.substr(0, length))) << length << " bytes of " << file.substr(1, 3);
    }
  }
}

TEST_F(PictureTest, RefusesDamagedAndOversizedFiles) {
  std::string scrambled = Png({64, 32});
  // Skips the four letters of the chunk's type and overwrites 8 bytes with 8 others. The chunk
  // lengths still fit, so the damage shows only in the data and its checksum.
  scrambled.replace(scrambled.find("IDAT") + 4, 8, "scramble");
  for (const std::string& file :
       std::vector<std::string>{"", "<html>Not found</html>", "<svg></svg>", scrambled, Png({5000, 1}),
                                R"(<svg width="90000" height="90000"></svg>)"}) {
    const auto sprite = Sprite::Decode(file);
    EXPECT_FALSE(sprite) << file.substr(0, 30);
    EXPECT_NE(sprite.Error(), "");
  }
}

TEST_F(PictureTest, ResourcesAreLoadedOnceAndGiveATextureThatSuitsTheScale) {
  WriteAsset("art/drawing.svg", svg);
  WriteAsset("art/photo.png", Png({64, 32}));
  WriteAsset("art/broken.png", "nothing");
  const Sprite drawing = Sprite::Load("art/drawing");
  EXPECT_EQ(drawing, Sprite::Load("art/drawing"));
  EXPECT_EQ(drawing.Name(), "drawing");
  // A scale goes up to the next power of two, so 3.5 shares the texture of 4, which is 64 * 4 by
  // 32 * 4. The size ends at 2048 above and at one pixel below.
  EXPECT_EQ(drawing.TextureAt(4)->Size(), glm::ivec2(256, 128));
  EXPECT_EQ(drawing.TextureAt(3.5f), drawing.TextureAt(4));
  EXPECT_EQ(drawing.TextureAt(1e9f)->Size().x, 2048);
  EXPECT_EQ(drawing.TextureAt(1 / 16.0f)->Size(), glm::ivec2(4, 2)) << "drawn small, drawn at its size";
  EXPECT_EQ(drawing.TextureAt(1e-9f)->Size(), glm::ivec2(1, 1));
  // A scale of 0.2 goes up to a quarter, which makes 64 by 32 into 16 by 8.
  EXPECT_EQ(Sprite::Load("art/photo").TextureAt(0.2f)->Size(), glm::ivec2(16, 8));
  EXPECT_FALSE(Sprite::Load("art/broken"));
  EXPECT_FALSE(Sprite::TryLoad("art/missing"));
}

TEST_F(PictureTest, UnloadingLetsGoOnlyOfPicturesThatNothingHolds) {
  WriteAsset("art/kept.svg", svg);
  WriteAsset("art/dropped.svg", svg);
  WriteAsset("art/broken.png", "nothing");
  const Sprite kept = Sprite::Load("art/kept");
  const std::weak_ptr<Texture> keptTexture = kept.TextureAt(1);
  // The sprite is a temporary and the pointer is weak, so after this line nothing in the test
  // holds the picture.
  const std::weak_ptr<Texture> droppedTexture = Sprite::Load("art/dropped").TextureAt(1);
  EXPECT_FALSE(Sprite::Load("art/broken"));
  EXPECT_FALSE(droppedTexture.expired()) << "loaded once, a picture is kept for the next user";

  Engine::UnloadUnusedAssets();
  EXPECT_TRUE(droppedTexture.expired());
  EXPECT_FALSE(keptTexture.expired());
  EXPECT_EQ(kept, Sprite::Load("art/kept"));
  EXPECT_EQ(Sprite::Load("art/dropped").Size(), Vec2(64, 32)) << "and loads again when asked";
  EXPECT_FALSE(Sprite::Load("art/broken"));
  // The broken picture was asked for before and after the unloading, so the memory of its failure
  // must outlast it.
  EXPECT_EQ(log.Count("art/broken cannot be loaded"), 1) << "a failure is still reported once";
}

}  // namespace
