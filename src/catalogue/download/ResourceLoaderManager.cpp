/*
 * Stores and releases downloads in separate maps for requests, pictures and sprites. One URL can
 * have an entry in several of them, so the release methods differ in which maps they clear.
 */
#include "catalogue/download/ResourceLoaderManager.h"

#include "engine/core/Strings.h"

namespace Quendral::Utils {

void ResourceLoaderManager::AddWebRequest(const std::string& key, const DownloadResult& w) {
  // A later request under the same key replaces the earlier one.
  if (!key.empty() && w && w->error.empty()) dicResourceLoader[key] = w;
}

DownloadResult ResourceLoaderManager::GetWebRequest(const std::string& url) const {
  const auto kept = dicResourceLoader.find(url);
  return kept == dicResourceLoader.end() ? nullptr : kept->second;
}

void ResourceLoaderManager::DisposeWWW(const std::string& url, const DownloadResult& w) {
  if (!w) return;
  dicSpriteLoader.erase(url);
  dicTextureLoader.erase(url);
  dicResourceLoader.erase(url);
}

void ResourceLoaderManager::RemoveTexture(const std::string& key) {
  // The request goes only if a decoded picture was kept under the key.
  if (dicTextureLoader.erase(key)) dicResourceLoader.erase(key);
}

void ResourceLoaderManager::FreeAudioAndAssetBundle() {
  std::erase_if(dicResourceLoader, [](const auto& entry) {
    const DownloadResult& w = entry.second;
    return w && w->error.empty() &&
           (w->type == DownloadFileType::DownloadAssetBundle || Strings::Contains(entry.first, ".mp3"));
  });
}

// The callbacks in dicWait stay, so sprites still being downloaded reach their callers.
void ResourceLoaderManager::FreeMemory() {
  dicSpriteLoader.clear();
  dicTextureLoader.clear();
  dicResourceLoader.clear();
}

}  // namespace Quendral::Utils
