// The client's requests for a song's music or note file.
#include "catalogue/contentservice/EventCallback.h"
#include "catalogue/contentservice/QCMSDK.h"
#include "catalogue/contentservice/Share.h"
#include "catalogue/contentservice/Utilities.h"
#include "engine/core/Time.h"

namespace Quendral::QCM {
namespace {

constexpr double kFileWatchdogSeconds = 10;
constexpr int kFurtherAttempts = 3;

struct KindRules {
  const char* operation;
  int secondsPerAttempt;
  const char *missingConfig, *timeoutMessage, *timeoutReason;
};

const KindRules& RulesOf(FileKind kind) {
  using namespace EventCallback;
  static constexpr KindRules kMusic{"GetFileMp3", 5, config_not_found_mp3, get_mp3_timeout,
                                    getMp3FileTimeOut};
  static constexpr KindRules kNotes{"GetFileMidi", 30, config_not_found_midi, get_midi_timeout,
                                    get_midi_timeout};
  return kind == FileKind::Mp3 ? kMusic : kNotes;
}

}  // namespace

void QCMSDK::GetFileMp3(Text songID, FailListener onFail, FileListener onSuccess) {
  GetFile(FileKind::Mp3, songID, std::move(onFail), std::move(onSuccess));
}

void QCMSDK::GetFileMidi(Text songID, FailListener onFail, FileListener onSuccess) {
  GetFile(FileKind::Midi, songID, std::move(onFail), std::move(onSuccess));
}

void QCMSDK::GetFile(FileKind kind, Text songID, FailListener onFail, FileListener onSuccess) {
  Utilities::OnTrace(RulesOf(kind).operation);
  if (!isValidSDK()) {
    if (onFail) onFail(EventCallback::qcm_key_invalid);
    return;
  }
  if (songID.empty()) return;

  const auto request = std::make_shared<FileRequest>(FileRequest{.kind = kind,
                                                                 .songId = songID,
                                                                 .onFail = std::move(onFail),
                                                                 .onSuccess = std::move(onSuccess),
                                                                 .timeBegin = Time::RealNow()});
  if (const Request superseded = std::exchange(requests_[int(kind)], request)) {
    superseded->onFail = {};
    superseded->checkReady.Stop();
    superseded->watchdog.Stop();
  }
  Report(*request, FileStep::GetStart);

  if (CheckFileConfig()) {
    Share::SetPlayTypeGetFile("not_replay");
    Fetch(request);
  } else {
    request->checkReady = StartRoutine(TimeOutCheckReady(request));
  }
}

Routine QCMSDK::TimeOutCheckReady(Request request) {
  StartConfigWatchdog();
  co_await LoadConfig();
  if (CheckFileConfig()) {
    request->watchdog = StartRoutine(FileWatchdog(request));
    Fetch(request);
  } else {
    Report(*request, FileStep::GetFail, RulesOf(request->kind).missingConfig);
    Fail(*request, RulesOf(request->kind).missingConfig);
  }
}

Routine QCMSDK::FileWatchdog(Request request) {
  co_await Seconds(kFileWatchdogSeconds);
  if (request->IsPending()) FailDownload(*request);
}

void QCMSDK::Fetch(const Request& request) {
  const auto url = interstitialProviders.GetFile(request->kind, request->songId);
  if (!url) return Fail(*request, url.Error());
  auto* downloader = DownloadFileUtil::Instance();
  if (!request->onSuccess || !downloader) return;

  const std::string localName = Utilities::GetLocalFileName(*url);
  const bool isStored = Utilities::IsFileExist(localName);
  if (!isStored) {
    Report(*request, FileStep::StartDownloadLink, *url);
    Report(*request, FileStep::DownloadStart);
  }

  const auto onResult = [this, request, localName](const ExtraInfoDownload* download) {
    if (!request->IsPending()) return;
    if (!download) return FailDownload(*request);
    Deliver(*request, *download, localName);
  };
  const auto onFailedAttempt = [this, request](Text, int attempt, Text attemptUrl) {
    request->indexTimeout = attempt;
    Report(*request, FileStep::StartDownloadLink, attemptUrl);
  };
  const auto onProgress = [this, request](float progress) {
    if (progress > 0 && request->IsPending() && OnEventPercentDownload) OnEventPercentDownload(progress);
  };
  downloader->OnDownloadFile(isStored ? "file://" + Utilities::GetWritablePath(localName) : *url,
                             Bind(*this, onResult), Bind(*this, onFailedAttempt), Bind(*this, onProgress),
                             RulesOf(request->kind).secondsPerAttempt, kFurtherAttempts,
                             DownloadFileUtil::TypeCacheHeader::Not_Cache);
}

void QCMSDK::Deliver(FileRequest& request, const ExtraInfoDownload& download, Text localName) {
  request.onFail = {};
  request.watchdog.Stop();
  if (!Utilities::IsFileExist(localName)) Report(request, FileStep::DownloadFinish);
  Utilities::SaveFile(download.bytes(), localName);
  request.onSuccess(download, Utilities::GetWritablePath(localName));
  Report(request, FileStep::GetSuccess);
}

void QCMSDK::FailDownload(FileRequest& request) {
  Report(request, FileStep::GetFail, RulesOf(request.kind).timeoutReason);
  Fail(request, RulesOf(request.kind).timeoutMessage);
}

void QCMSDK::Fail(FileRequest& request, Text message) {
  request.watchdog.Stop();
  if (const auto listener = std::exchange(request.onFail, {})) listener(message);
}

void QCMSDK::Report(const FileRequest& request, FileStep step, Text text) {
  const int elapsed = Utilities::MillisecondsSince(request.timeBegin);
  SendFileEvent({request.kind, step, request.songId, text, elapsed, request.indexTimeout});
}

}  // namespace Quendral::QCM
