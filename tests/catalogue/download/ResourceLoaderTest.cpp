/*
 * Checks how pictures are downloaded, kept in memory and copied to the persistent folder, and what
 * each way of releasing them takes away. The loader keeps requests, textures and sprites in
 * separate maps, and an entry there answers later calls without the server. Once memory is freed,
 * a stored copy can still answer. The tests therefore read the server's request counts to learn
 * where a picture came from.
 */
#include "catalogue/download/ResourceLoaderManager.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/render/Picture.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using Quendral::Utils::ResourceLoaderManager;
using testing::ElementsAre;

namespace {

class ResourceLoaderTest : public EngineTest {
 protected:
  /// A picture of that size, one colour, as PNG.
  std::string Png(glm::ivec2 size) {
    // Four bytes for each pixel, so 6 by 3 needs 72.
    const Picture picture{size, std::vector<std::uint8_t>(std::size_t(size.x * size.y * 4), 200)};
    EXPECT_TRUE(picture.SavePng(assetFolder / "picture.png"));
    return *ReadFile(assetFolder / "picture.png");
  }
  static ResourceLoaderManager& Loader() { return *ResourceLoaderManager::Instance(); }
  static std::filesystem::path Persistent(const char* name) {
    return Device::Current().PersistentFolder() / name;
  }
  /// Asks for the sprite, and gives the sizes that reached the callback.
  std::vector<Vec2> Sprite(const std::string& url, bool cacheLocal) {
    std::vector<Vec2> sizes;
    // The leading colons are needed because the name of this helper hides the sprite type inside
    // the class.
    Loader().DownloadSpriteDefault(
        url, [&](const ::Sprite& sprite) { sizes.push_back(sprite.Size()); }, cacheLocal);
    Wait(0.5);
    return sizes;
  }

  LoopbackServer server;
};

TEST_F(ResourceLoaderTest, AWholePictureIsKeptInTheFolderAndTakenFromItTheNextTime) {
  server.Answer("/covers/cover.png", Png({6, 3}));
  server.Answer("/covers/face", Png({2, 5}));
  EXPECT_THAT(Sprite(server.Url("/covers/cover.png"), true), ElementsAre(Vec2(6, 3)));
  EXPECT_TRUE(Picture::Decode(*ReadFile(Persistent("cover.png"))));

  // With memory emptied, the next call can be answered by the stored file or the server; the count
  // of 1 below shows that it was the file.
  Loader().FreeMemory();
  EXPECT_THAT(Sprite(server.Url("/covers/cover.png"), true), ElementsAre(Vec2(6, 3)));
  EXPECT_THAT(Sprite(server.Url("/covers/cover.png"), true), ElementsAre(Vec2(6, 3)));
  EXPECT_EQ(server.Count("/covers/cover.png"), 1);
  // A sprite read from the stored copy is filed under the path of that copy, not under the address
  // it was asked for by.
  EXPECT_TRUE(Loader().dicSpriteLoader.contains(ResourceLoaderManager::GetPathFileCache("cover.png")));

  // Asked for without a local copy, the sprite stays in memory alone. The second call does want a
  // copy, but memory answers it before anything could be stored.
  EXPECT_THAT(Sprite(server.Url("/covers/face"), false), ElementsAre(Vec2(2, 5)));
  EXPECT_FALSE(ResourceLoaderManager::CheckExistCacheFile("face"));
  EXPECT_THAT(Sprite(server.Url("/covers/face"), true), ElementsAre(Vec2(2, 5)))
      << "the kept sprite serves without a copy being made";
  EXPECT_EQ(server.Count("/covers/face"), 1);
  EXPECT_FALSE(ResourceLoaderManager::CheckExistCacheFile("face"));

  // A failed download leaves no file behind, and neither it nor an empty address runs the
  // callback.
  EXPECT_THAT(Sprite(server.Url("/covers/missing.png"), true), testing::IsEmpty());
  EXPECT_FALSE(ResourceLoaderManager::CheckExistCacheFile("missing.png"));
  EXPECT_THAT(Sprite("", true), testing::IsEmpty());
}

TEST_F(ResourceLoaderTest, CopiesAreNamedInThePersistentFolderAndNowhereElse) {
  const Picture dot{{1, 1}, {1, 2, 3, 255}};
  // The name "a" gets .png added, while b.png and c.png.bak stay as they are. Checking, saving and
  // the path must agree on the name, or a stored copy would not be found again.
  for (const auto& [file, stored] :
       {std::pair{"a", "a.png"}, {"b.png", "b.png"}, {"c.png.bak", "c.png.bak"}}) {
    EXPECT_FALSE(ResourceLoaderManager::CheckExistCacheFile(file));
    ResourceLoaderManager::SaveToLocalCacheFile(dot, file);
    EXPECT_TRUE(ResourceLoaderManager::CheckExistCacheFile(file)) << file;
    EXPECT_EQ(ResourceLoaderManager::GetPathFileCache(file), "file://" + Persistent(stored).string());
    EXPECT_EQ(Picture::Decode(*ReadFile(Persistent(stored)))->At(0, 0), dot.At(0, 0));
  }
  // A name that leads out of the folder is refused throughout: nothing is written, it counts as
  // missing, and its path is empty. The three calls together log one error.
  ResourceLoaderManager::SaveToLocalCacheFile(dot, "../outside");
  EXPECT_FALSE(exists(Persistent("../outside.png")));
  EXPECT_FALSE(ResourceLoaderManager::CheckExistCacheFile("../outside"));
  EXPECT_EQ(ResourceLoaderManager::GetPathFileCache("../outside"), "");
  EXPECT_EQ(log.errors.size(), 1u);
  log.errors.clear();
}

TEST_F(ResourceLoaderTest, WhatIsReleasedIsDownloadedAnew) {
  server.Answer("/a.png", Png({2, 2}));
  server.Answer("/b.png", Png({3, 3}));
  const std::string a = server.Url("/a.png"), b = server.Url("/b.png");
  int textures = 0;
  // Both callbacks run whether a texture comes from memory or from the server, so the four calls
  // in this test add up to 8 textures.
  const auto fetchBoth = [&] {
    for (const std::string& url : {a, b}) Loader().DownLoadTexture(url, [&](const auto&) { ++textures; });
    Wait(0.5);
  };
  fetchBoth();
  ASSERT_TRUE(Loader().GetWebRequest(a));
  EXPECT_EQ(Loader().GetWebRequest(a)->url, a);

  // Removing a texture takes its request along and leaves other addresses alone; an address that
  // was not kept changes nothing.
  Loader().RemoveTexture(a);
  Loader().RemoveTexture("never kept");
  EXPECT_FALSE(Loader().GetWebRequest(a));
  EXPECT_TRUE(Loader().GetWebRequest(b));
  // The first address has to be downloaded again, while the second is still in memory and stays at
  // one request.
  fetchBoth();
  EXPECT_EQ(server.Count("/a.png"), 2);
  EXPECT_EQ(server.Count("/b.png"), 1);

  Loader().DisposeWWW(b, nullptr);
  EXPECT_TRUE(Loader().GetWebRequest(b)) << "without a request nothing is released";
  // Gives the address a sprite besides its texture and request, so that the release below has
  // three maps to clear. The sprite is made without another download, as the count of 2 after the
  // next fetch shows.
  Loader().DownloadSprite(b, {});
  Wait(0.5);
  Loader().DisposeWWW(b, Loader().GetWebRequest(b));
  EXPECT_FALSE(Loader().GetWebRequest(b) || Loader().dicTextureLoader.contains(b) ||
               Loader().dicSpriteLoader.contains(b));
  fetchBoth();
  EXPECT_EQ(server.Count("/b.png"), 2);

  Loader().FreeMemory();
  EXPECT_TRUE(Loader().GetLoader().empty() && Loader().dicTextureLoader.empty());
  fetchBoth();
  // Each address was downloaded at the start, after its own release, and after FreeMemory: three
  // times two.
  EXPECT_EQ(server.Count("/a.png") + server.Count("/b.png"), 6);
  EXPECT_EQ(textures, 8);
}

TEST_F(ResourceLoaderTest, FreeingAudioAndBundlesTakesBundlesAndMp3AddressesOnly) {
  using enum DownloadFileType;
  // The address decides as well as the type: the binary file goes because its address contains
  // .mp3, while the OGG clip stays although it is audio.
  const std::pair<const char*, DownloadFileType> kept[] = {
      {"https://cdn/song.ogg", DownloadAudioClip}, {"https://cdn/song.mp3", DownloadAudioClip},
      {"https://cdn/stage", DownloadAssetBundle},  {"https://cdn/get?f=a.mp3&v=2", DownloadBinary},
      {"https://cdn/table.csv", DownloadText},     {"https://cdn/cover.png", DownloadTexture}};
  for (const auto& [url, type] : kept) {
    // The requests are put in by hand, so nothing is downloaded and the test sees the choice
    // alone.
    Loader().AddWebRequest(url, std::make_shared<DownloadRequest>(DownloadRequest{.type = type, .url = url}));
  }
  Loader().FreeAudioAndAssetBundle();
  std::vector<std::string> left;
  for (const auto& [url, request] : Loader().GetLoader()) left.push_back(url);
  // The remaining addresses come back in alphabetical order, not in the order they were added.
  EXPECT_THAT(left, ElementsAre("https://cdn/cover.png", "https://cdn/song.ogg", "https://cdn/table.csv"));
}

}  // namespace
