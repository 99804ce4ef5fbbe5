#include "catalogue/contentservice/DownloadFileUtil.h"

#include "catalogue/contentservice/ContentServiceSettings.h"
#include "catalogue/contentservice/EventData.h"
#include "catalogue/contentservice/Share.h"
#include "engine/core/Encoding.h"
#include "engine/core/Strings.h"
#include "engine/device/Preferences.h"
#include "engine/net/Web.h"

namespace Quendral::QCM {
namespace {

constexpr int kFirstFallbackAttempt = 2, kLastFallbackAttempt = 3;

}  // namespace

void DownloadFileUtil::OnDownloadFile(const std::string& url, ResultCallback resultCallback,
                                      FailCallback resultCallBackFail, ProcessCallback processCallback,
                                      int secondTimeout, int maxRetry, TypeCacheHeader typeCacheHeader) {
  if (url.empty()) return;
  AddMapping(url, std::move(resultCallback), std::move(resultCallBackFail), std::move(processCallback));
  StartRoutine(Download({url, secondTimeout < 0 ? 1 : secondTimeout, maxRetry, 0, typeCacheHeader}));
}

std::string DownloadFileUtil::LinkGetFile(int retryCount, const std::string& urlFile) {
  const std::string link = Share::GetConfigLink();
  if (retryCount < kFirstFallbackAttempt || retryCount > kLastFallbackAttempt) return urlFile;
  // A file stays what it is, whatever the server calls its link.
  if (link.empty() || urlFile.starts_with("file://")) return urlFile;
  return Strings::Replace(urlFile, link, ContentServiceSettings::Current().GOOGLE_FILE);
}

Routine DownloadFileUtil::Download(Attempt attempt) {
  const bool isConditional = attempt.cacheHeader == TypeCacheHeader::Cache;
  WebRequest request{.url = attempt.url, .timeoutSeconds = double(attempt.secondTimeout)};
  request.headers["Cookie"] = "bundleID=" + EventData::GetBundleId();
  if (const std::string since = Preferences::GetString(LAST_MODIFIED); isConditional && !since.empty()) {
    request.headers["If-Modified-Since"] = since;
  }

  const auto transfer = Web::Send(std::move(request));
  const ProcessCallback process = GetRequestProcess(attempt.url);
  while (!transfer->IsDone()) {
    if (process) process(transfer->Progress());
    co_await NextFrame();
  }

  const WebResponse& response = transfer->Response();
  if (!response.Ok()) {
    Utilities::OnTrace("Failed to download. " + response.error);
    if (const auto fail = GetRequestFail(attempt.url)) fail(response.error, attempt.retryCount, attempt.url);
    RetryAttempDownloadFile(attempt);
    co_return;
  }

  // Removed first, so that the callback may ask for the same address again.
  const auto mapping = TakeMapping(attempt.url);
  if (!mapping || !mapping->result) co_return;
  const ExtraInfoDownload download{.webRequest = response, .retryTime = attempt.retryCount};
  mapping->result(&download);
  if (isConditional && response.headers.contains(LAST_MODIFIED)) {
    Preferences::SetString(LAST_MODIFIED, response.Header(LAST_MODIFIED));
  }
}

void DownloadFileUtil::RetryAttempDownloadFile(Attempt attempt) {
  auto mapping = TakeMapping(attempt.url);
  if (!mapping) return;
  if (++attempt.retryCount > attempt.maxRetry) {
    if (mapping->result) mapping->result(nullptr);
    return;
  }
  attempt.url = LinkGetFile(attempt.retryCount, attempt.url);
  attempt.cacheHeader = TypeCacheHeader::Not_Cache;
  requestMapping_[attempt.url] = std::move(*mapping);
  StartRoutine(Download(attempt));
}

DownloadFileUtil::Mapping DownloadFileUtil::GetMapping(const std::string& url) const {
  const auto found = requestMapping_.find(url);
  return found == requestMapping_.end() ? Mapping() : found->second;
}

std::optional<DownloadFileUtil::Mapping> DownloadFileUtil::TakeMapping(const std::string& url) {
  auto entry = requestMapping_.extract(url);
  return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

void DownloadFileUtil::OnReportToServer(std::string url, std::string jsonData,
                                        ReportCallback resultCallback) {
  StartRoutine(OnReportToServerRoutine(std::move(url), std::move(jsonData), std::move(resultCallback)));
}

Routine DownloadFileUtil::OnReportToServerRoutine(std::string url, std::string jsonData,
                                                  ReportCallback resultCallback, int secondTimeout) {
  auto request = WebRequest::Post(url, "data=" + Encoding::EscapeUrlValue(jsonData),
                                  "application/x-www-form-urlencoded");
  request.timeoutSeconds = secondTimeout;
  const auto transfer = Web::Send(std::move(request));
  co_await Until([&] { return transfer->IsDone(); });
  if (resultCallback) resultCallback(transfer->Response().Ok() ? &transfer->Response() : nullptr);
}

}  // namespace Quendral::QCM

REGISTER_COMPONENT(Quendral::QCM::DownloadFileUtil);
