// The content service client's downloader: several attempts, the last ones on the fallback host. A request
// is known by its address, so a second one for the same address takes over from the first.
#pragma once

#include "catalogue/contentservice/SingletonQcm.h"
#include "engine/net/WebMessages.h"

namespace Quendral::QCM {

struct ExtraInfoDownload {
  const std::string& error() const { return webRequest.error; }
  const std::string& bytes() const { return webRequest.body; }
  const std::string& text() const { return webRequest.body; }

  WebResponse webRequest;
  float timeDownload = 0;
  /// The attempt that succeeded, from 0.
  int retryTime = 0;
};

class DownloadFileUtil : public SingletonQcm<DownloadFileUtil> {
 public:
  enum class TypeCacheHeader { Cache, Not_Cache };
  /// Null when every attempt failed.
  using ResultCallback = std::function<void(const ExtraInfoDownload*)>;
  using FailCallback = std::function<void(const std::string& error, int attempt, const std::string& url)>;
  using ProcessCallback = std::function<void(float)>;
  /// Null when the post failed.
  using ReportCallback = std::function<void(const WebResponse*)>;

  /// Both a header and the preference that keeps its value.
  static constexpr const char* LAST_MODIFIED = "Last-Modified";
  static constexpr int kReportSeconds = 10;

  /// A time-out of 0 is none.
  void OnDownloadFile(const std::string& url, ResultCallback resultCallback, FailCallback resultCallBackFail,
                      ProcessCallback processCallback, int secondTimeout, int maxRetry,
                      TypeCacheHeader typeCacheHeader);
  static std::string LinkGetFile(int retryCount, const std::string& urlFile);

  // The callbacks of the request for an address, each of them possibly empty.
  void AddMapping(const std::string& url, ResultCallback result, FailCallback fail, ProcessCallback process) {
    requestMapping_[url] = {std::move(result), std::move(fail), std::move(process)};
  }
  void RemoveMapping(const std::string& url) { requestMapping_.erase(url); }
  ResultCallback GetRequestResult(const std::string& url) const { return GetMapping(url).result; }
  FailCallback GetRequestFail(const std::string& url) const { return GetMapping(url).fail; }
  ProcessCallback GetRequestProcess(const std::string& url) const { return GetMapping(url).process; }

  void OnReportToServer(std::string url, std::string jsonData, ReportCallback resultCallback);
  static Routine OnReportToServerRoutine(std::string url, std::string jsonData, ReportCallback resultCallback,
                                         int secondTimeout = kReportSeconds);

 private:
  struct Mapping {
    ResultCallback result;
    FailCallback fail;
    ProcessCallback process;
  };
  struct Attempt {
    std::string url;
    int secondTimeout, maxRetry, retryCount;
    TypeCacheHeader cacheHeader;
  };

  Routine Download(Attempt attempt);
  void RetryAttempDownloadFile(Attempt attempt);
  Mapping GetMapping(const std::string& url) const;
  std::optional<Mapping> TakeMapping(const std::string& url);

  std::map<std::string, Mapping> requestMapping_;
};

}  // namespace Quendral::QCM
