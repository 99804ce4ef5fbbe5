// The resource loader's downloads of pictures, and their local copies.
#include "catalogue/download/DownloadFileUtil.h"
#include "catalogue/download/ResourceLoaderManager.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"

namespace Quendral::Utils {
namespace {

constexpr float kTimeout = 5;
constexpr int kExtraAttempts = 3;

// "a.jpg" becomes "a.jpg.png", while a name with ".png" anywhere in it is kept as it is.
std::optional<std::filesystem::path> LocalCopy(const std::string& file) {
  return PathInside(Device::Current().PersistentFolder(),
                    Strings::Contains(file, ".png") ? file : file + ".png");
}

Sprite SpriteOf(const Picture& picture) { return Sprite::FromTexture(std::make_shared<Texture>(picture)); }

Picture CentredSquare(const Picture& picture) {
  constexpr int kPixelBytes = 4;
  const int side = std::min(picture.size.x, picture.size.y);
  const glm::ivec2 bottomLeft = picture.size / 2 - side / 2;
  // bottomLeft counts from the bottom, but the rows are stored from the top, so the offset is
  // turned round here. For a picture 4 wide and 7 high the side is 4 and bottomLeft is (0, 1), so
  // topRow is 7 - 1 - 4 = 2 and rows 2 to 5 are copied.
  const int topRow = picture.size.y - bottomLeft.y - side;

  Picture square{.size = {side, side}};
  for (int row = topRow; row < topRow + side; ++row) {
    const auto first = picture.rgba.begin() + (row * picture.size.x + bottomLeft.x) * kPixelBytes;
    square.rgba.insert(square.rgba.end(), first, first + side * kPixelBytes);
  }
  return square;
}

}  // namespace

void ResourceLoaderManager::DownLoadTexture(const std::string& url, TextureCallback callback,
                                            std::function<void()> error, bool needRetry, int maxRetry,
                                            float wait) {
  if (url.empty()) {
    if (error) error();
    return;
  }
  if (const auto kept = dicTextureLoader.find(url); kept != dicTextureLoader.end()) {
    // Passes a copy of the pointer, so the picture outlives the call even if the callback clears
    // the map.
    if (callback) callback(SharedPicture(kept->second));
    return;
  }
  const auto onResult = [=, this](const DownloadResult& file) {
    auto decoded = file ? Picture::Decode(file->bytes) : Failure{};
    if (decoded) {
      const SharedPicture picture = std::make_shared<Picture>(std::move(*decoded));
      dicTextureLoader[url] = picture;
      if (callback) callback(picture);
    } else if (needRetry && maxRetry > 0) {
      // Each round is a full download with its own extra attempts. With maxRetry 2 there are up to
      // three rounds of four requests, twelve in all, if the transfers themselves fail. Bytes that
      // do not decode also start a new round.
      DownLoadTexture(url, callback, error, needRetry, maxRetry - 1, wait);
      Log::Error("retry: {}", maxRetry - 1);
    } else if (needRetry && error) {
      error();
    }
  };
  DownloadFileUtil::Instance()->OnDownloadFile(DownloadFileType::DownloadTexture, url, onResult, {}, kTimeout,
                                               true, kExtraAttempts, wait);
}

void ResourceLoaderManager::DownloadSprite(const std::string& url, SpriteCallback callback) {
  if (url.empty()) return;
  if (const auto kept = dicSpriteLoader.find(url); kept != dicSpriteLoader.end()) {
    if (callback) callback(Sprite(kept->second));
    return;
  }
  // This must be read before the next line, which creates the entry. The first caller starts the
  // download, and those who come while it runs just join the list.
  const bool isPending = dicWait.contains(url);
  dicWait[url].push_back(std::move(callback));
  if (isPending) return;

  const auto serveAll = [this, url](const SharedPicture& picture) {
    // The sprite is stored before the callbacks run, so one that asks for the same URL again is
    // answered at once.
    const Sprite sprite = dicSpriteLoader[url] = SpriteOf(CentredSquare(*picture));
    // Taking the list out of the map ends the pending state and lets callbacks change dicWait
    // without disturbing the loop.
    const auto waiting = dicWait.extract(url);
    for (const SpriteCallback& serve : waiting.mapped()) {
      if (serve) Contain([&] { serve(sprite); });
    }
  };
  const auto giveUp = [this, url] { dicWait.erase(url); };
  // needRetry is true so that a failure reaches giveUp; with maxRetry left at 0 no further round
  // is made. If the entry stayed in dicWait, later calls for this URL would queue behind a
  // download that has ended.
  DownLoadTexture(url, serveAll, giveUp, true);
}

void ResourceLoaderManager::DownloadSpriteDefault(const std::string& url, SpriteCallback callback,
                                                  bool cacheLocal) {
  if (url.empty()) return;
  // "pics/b.jpg" gives "b.jpg". Without a separator, find_last_of returns npos, and adding 1 wraps
  // to 0, which keeps the whole string.
  const std::string file = url.substr(url.find_last_of("\\/") + 1);
  const bool isLocal = cacheLocal && CheckExistCacheFile(file);
  // The source is also the key of the sprite, so one read from the local copy is kept under the
  // file's address and not under the URL.
  const std::string source = isLocal ? GetPathFileCache(file) : url;
  if (const auto kept = dicSpriteLoader.find(source); kept != dicSpriteLoader.end()) {
    if (callback) callback(Sprite(kept->second));
    return;
  }
  DownLoadTexture(source, [=, this](const SharedPicture& picture) {
    const Sprite sprite = dicSpriteLoader[source] = SpriteOf(*picture);
    // A picture that was read from the local copy is not written back to it.
    if (cacheLocal && !isLocal) SaveToLocalCacheFile(*picture, file);
    if (callback) callback(sprite);
  });
}

void ResourceLoaderManager::SaveToLocalCacheFile(const Picture& tex, const std::string& file) {
  const auto path = LocalCopy(file);
  // A name without a path becomes a Failure as well, so both kinds of error are logged in one
  // place.
  const auto saved = path ? tex.SavePng(*path) : Failure{file + " is outside the persistent folder"};
  if (!saved) Log::Error(saved.Error());
}

bool ResourceLoaderManager::CheckExistCacheFile(const std::string& file) {
  const auto path = LocalCopy(file);
  // With an error code the test gives false for a file it cannot examine, where the other overload
  // would throw.
  std::error_code missing;
  return path && std::filesystem::is_regular_file(*path, missing);
}

std::string ResourceLoaderManager::GetPathFileCache(const std::string& file) {
  const auto path = LocalCopy(file);
  return path ? "file://" + path->string() : "";
}

}  // namespace Quendral::Utils
