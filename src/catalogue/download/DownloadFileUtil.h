// The game's downloader: time-outs, further attempts, progress and a versioned cache on the device.
#pragma once

#include "catalogue/download/DownloadRequest.h"
#include "framework/Singletons.h"

namespace Quendral::Utils {

/// The result callback is called once: at once for an empty URL, otherwise in a later frame. Callbacks may be
/// empty, and outlive their callers unless made with Bind.
class DownloadFileUtil : public SingletonMono<DownloadFileUtil> {
 public:
  using ProgressCallback = std::function<void(float)>;

  /// `secondTimeout` is for each attempt, `maxRetry` counts those after the first, and `isCacheWWW` keeps the
  /// result in the ResourceLoaderManager.
  void OnDownloadFile(DownloadFileType dType, const std::string& url, DownloadCallback resultCallback,
                      ProgressCallback processCallback = {}, float secondTimeout = 5, bool isCacheWWW = true,
                      int maxRetry = 3, float wait = 0);
  /// Reads the copy stored as `cacheName` instead, if its version is at least `curVerNum`.
  void OnDownloadFileCheckCacheVersion(DownloadFileType dType, const std::string& url, int curVerNum,
                                       const std::string& cacheName, DownloadCallback resultCallback,
                                       ProgressCallback processCallback = {}, bool isCacheWWW = true,
                                       float secondTimeout = 5, float wait = 0, int maxRetry = 3);
  void RetryAttempDownloadFile(DownloadFileType dType, const std::string& url,
                               DownloadCallback resultCallback, ProgressCallback processCallback,
                               float secondTimeout, bool isCacheWWW, int maxRetry, int retryCount);

  void OnStart() override;

 private:
  struct Attempt;

  void Begin(Attempt attempt);
  Routine OnDownloadFileRoutine(Attempt attempt);
};

}  // namespace Quendral::Utils
