// Keeps downloaded requests, pictures and sprites in memory by their URL, until they are released.
#pragma once

#include <map>
#include <vector>

#include "catalogue/download/DownloadRequest.h"
#include "framework/Singletons.h"

struct Picture;

namespace Quendral::Utils {

class ResourceLoaderManager : public Singleton<ResourceLoaderManager> {
 public:
  using SharedPicture = std::shared_ptr<const Picture>;
  using TextureCallback = std::function<void(const SharedPicture&)>;
  using SpriteCallback = std::function<void(const Sprite&)>;

  /// Ignores a request that is absent or failed.
  void AddWebRequest(const std::string& key, const DownloadResult& w);
  DownloadResult GetWebRequest(const std::string& url) const;
  void ClearWWW(const std::string& url) { dicResourceLoader.erase(url); }
  const std::map<std::string, DownloadResult>& GetLoader() const { return dicResourceLoader; }

  /// A failure reaches `error` only with `needRetry`, after `maxRetry` further downloads.
  void DownLoadTexture(const std::string& url, TextureCallback callback, std::function<void()> error = {},
                       bool needRetry = false, int maxRetry = 0, float wait = 0);
  /// The largest centred square, for avatars. A failure calls nobody, and can be asked for again.
  void DownloadSprite(const std::string& url, SpriteCallback callback);
  /// The whole picture; with `cacheLocal` from, or else into, a copy in the persistent folder.
  void DownloadSpriteDefault(const std::string& url, SpriteCallback callback, bool cacheLocal);

  // Local copies. ".png" is added to a name without it; a name that leads out of the folder has no copy.
  static void SaveToLocalCacheFile(const Picture& tex, const std::string& file);
  static bool CheckExistCacheFile(const std::string& file);
  static std::string GetPathFileCache(const std::string& file);

  // What is released is freed when its last user lets go of it.
  void DisposeWWW(const std::string& url, const DownloadResult& w);
  void RemoveTexture(const std::string& key);
  /// Bundles, and what came from an address with ".mp3" in it.
  void FreeAudioAndAssetBundle();
  void FreeMemory();

  std::map<std::string, DownloadResult> dicResourceLoader;
  std::map<std::string, SharedPicture> dicTextureLoader;
  std::map<std::string, Sprite> dicSpriteLoader;
  std::map<std::string, std::vector<SpriteCallback>> dicWait;
};

}  // namespace Quendral::Utils
