/*
 * Runs a download as a routine that polls its transfer once a frame. The public methods pack their
 * arguments into an Attempt and pass it to Begin, which turns away an empty URL. The routine then
 * hands the result to the callback, or passes a failure to RetryAttempDownloadFile, which begins
 * the next attempt or reports null. Writing to the cache comes last, after the callback has had
 * its chance to reject the content.
 */
#include "catalogue/download/DownloadFileUtil.h"

#include "catalogue/download/DownloadCache.h"
#include "catalogue/download/GlobalData.h"
#include "catalogue/download/ResourceLoaderManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Web.h"
#include "framework/utils/StringExtension.h"

namespace Quendral::Utils {
namespace {

constexpr float kTimeoutForNegative = 1;
constexpr double kCacheWriteDelay = 0.5;

}  // namespace

// Passed by value, since the routine outlives the call that began it. The callers fill it by
// position, so the order of the fields must match their lists, and fields left out at the end keep
// their defaults.
struct DownloadFileUtil::Attempt {
  DownloadFileType type;
  std::string url;
  DownloadCallback onResult;
  ProgressCallback onProgress;
  float timeout;
  bool keepInMemory;
  int maxRetry;
  int predecessors = 0;
  float wait = 0;
  std::optional<DownloadCache> cache;
};

void DownloadFileUtil::OnStart() { Object().GetOrAdd<GlobalData>(); }

void DownloadFileUtil::OnDownloadFile(DownloadFileType dType, const std::string& url,
                                      DownloadCallback resultCallback, ProgressCallback processCallback,
                                      float secondTimeout, bool isCacheWWW, int maxRetry, float wait) {
  Log::Info(StringExtension::ToColor("url: " + url, colors::kRed));
  Begin({dType, url, resultCallback, processCallback, secondTimeout, isCacheWWW, maxRetry, 0, wait});
}

void DownloadFileUtil::OnDownloadFileCheckCacheVersion(DownloadFileType dType, const std::string& url,
                                                       int curVerNum, const std::string& cacheName,
                                                       DownloadCallback resultCallback,
                                                       ProgressCallback processCallback, bool isCacheWWW,
                                                       float secondTimeout, float wait, int maxRetry) {
  // An empty URL fails even if a copy is stored under that name.
  const auto cache = url.empty() ? std::nullopt : DownloadCache::For(cacheName, curVerNum);
  const std::string source = cache ? cache->ChooseSource(url) : url;
  Begin(
      {dType, source, resultCallback, processCallback, secondTimeout, isCacheWWW, maxRetry, 0, wait, cache});
}

void DownloadFileUtil::RetryAttempDownloadFile(DownloadFileType dType, const std::string& url,
                                               DownloadCallback resultCallback,
                                               ProgressCallback processCallback, float secondTimeout,
                                               bool isCacheWWW, int maxRetry, int retryCount) {
  // With maxRetry 3 the counts 0, 1 and 2 lead to another attempt and 3 ends in null, which makes
  // four requests in all.
  if (retryCount < maxRetry) {
    Begin({dType, url, resultCallback, processCallback, secondTimeout, isCacheWWW, maxRetry, retryCount + 1});
  } else if (resultCallback) {
    resultCallback(nullptr);
  }
}

void DownloadFileUtil::Begin(Attempt attempt) {
  if (attempt.timeout < 0) attempt.timeout = kTimeoutForNegative;
  if (!attempt.url.empty()) {
    StartRoutine(OnDownloadFileRoutine(std::move(attempt)));
  } else if (attempt.onResult) {
    attempt.onResult(nullptr);
  }
}

Routine DownloadFileUtil::OnDownloadFileRoutine(Attempt attempt) {
  Log::Info("OnDownloadFileRoutine url: {}", attempt.url);
  if (attempt.wait > 0) co_await Seconds(attempt.wait);

  const auto transfer = Web::Send({.url = attempt.url});
  const WebResponse& response = transfer->Response();
  // The deadline is set after the wait, so the wait does not use up the time-out.
  for (const double deadline = Time::Now() + attempt.timeout;
       !transfer->IsDone() && Time::Now() <= deadline;) {
    if (attempt.onProgress) attempt.onProgress(transfer->Progress());
    co_await NextFrame();
  }

  // The loop may have ended for either reason, so the state is tested again. A transfer that
  // completes just as time runs out still counts.
  if (transfer->IsDone() && response.Ok()) {
    const auto result =
        std::make_shared<DownloadRequest>(DownloadRequest{attempt.type, attempt.url, response.body});
    if (attempt.keepInMemory) ResourceLoaderManager::Instance()->AddWebRequest(attempt.url, result);
    if (attempt.onResult) attempt.onResult(result);
    if (result->isRejected) {
      // Without this the same unusable copy would be chosen next time. Returning here also skips
      // the Store below.
      if (attempt.cache) attempt.cache->Discard(attempt.url);
      co_return;
    }
  } else {
    // The next attempt starts while this routine may still be following its own transfer. The
    // count is passed on unchanged, as RetryAttempDownloadFile raises it.
    RetryAttempDownloadFile(attempt.type, attempt.url, attempt.onResult, attempt.onProgress, attempt.timeout,
                            attempt.keepInMemory, attempt.maxRetry, attempt.predecessors);
  }

  // A request that timed out runs on, and may still fill the cache for next time.
  while (!transfer->IsDone()) co_await NextFrame();
  co_await Seconds(kCacheWriteDelay);
  // Failed responses get here too, after their retry has begun, and must not replace a stored
  // copy.
  if (attempt.cache && response.Ok() && !response.body.empty())
    attempt.cache->Store(attempt.url, response.body);
}

}  // namespace Quendral::Utils

REGISTER_COMPONENT(Quendral::Utils::DownloadFileUtil);
