// The content service client: loads this application's configuration, then a song's music or note file on
// request. It keeps a local copy of each, and reports that cannot be sent wait in a stored queue.
#pragma once

#include <array>

#include "catalogue/contentservice/DownloadFileUtil.h"
#include "catalogue/contentservice/QCMProvider.h"
#include "catalogue/contentservice/RequestRepository.h"

namespace Quendral::QCM {

class QCMSDK : public SingletonQcm<QCMSDK>, public FileEventSender {
 public:
  using FailListener = std::function<void(Text message)>;
  using InitListener = std::function<void(const InitConfig&)>;
  using FileListener = std::function<void(const ExtraInfoDownload&, Text storedPath)>;

  static constexpr const char* VERSION = "v1/";

  /// With a local copy of the configuration, the success listener is called inside this call.
  void Initialize(std::string key, FailListener onInitFail, InitListener onInitSuccess);
  bool isValidSDK() const { return !keyQcm.empty(); }
  static bool CheckFileConfig();
  static bool IsAvailableForSendRequest();
  std::string GetRandomSong() const;

  // A request that a newer one of its kind supersedes is never answered; nor is one without a failure
  // listener.
  void GetFileMp3(Text songID, FailListener onFail, FileListener onSuccess);
  void GetFileMidi(Text songID, FailListener onFail, FileListener onSuccess);

  void SendEventConfigFail(Text reason);
  void SendEventSongRequest(Text songID);
  void SendEventSongStart(Text songID, int level, Text unlock);
  void SendEventSongEnd(Text songID, int level, Text unlock);
  void SendEventSongResult(Text songID, int level, Text unlock, int playtime);
  void SendEventSongFail(Text songID, int level, Text unlock);
  void SendFileEvent(FileEvent event) override;

  void addRetryRequestEvent(Text json);
  /// Opened at first need.
  ::QCM::Persistance::Repositories::RequestRepository& requestRepo();

  void OnStart() override;
  void OnFocus(bool focused) override;
  /// Stays within reach, so that reports made while quitting are queued.
  void OnQuit() override {}

  std::string keyQcm, urlGetConfig;
  QCMProvider interstitialProviders;
  FailListener OnEventInitFail;
  InitListener OnEventInitSuccess;
  /// From 0 to 1.
  std::function<void(float)> OnEventPercentDownload;
  /// Seconds between two passes over the queue.
  std::int64_t routineCheck = 30;
  int queueLimit = 5000;

 private:
  struct FileRequest {
    bool IsPending() const { return bool(onFail); }

    FileKind kind;
    std::string songId;
    FailListener onFail;
    FileListener onSuccess;
    int indexTimeout = 1;
    double timeBegin = 0;
    RoutineHandle checkReady, watchdog;
  };
  using Request = std::shared_ptr<FileRequest>;

  Routine LoadConfig();
  void OnCompleteInit(const InitConfig* config);
  void StartConfigWatchdog();
  Routine ConfigWatchdog();

  void GetFile(FileKind kind, Text songID, FailListener onFail, FileListener onSuccess);
  Routine TimeOutCheckReady(Request request);
  Routine FileWatchdog(Request request);
  void Fetch(const Request& request);
  void Deliver(FileRequest& request, const ExtraInfoDownload& download, Text localName);
  void FailDownload(FileRequest& request);
  static void Fail(FileRequest& request, Text message);
  void Report(const FileRequest& request, FileStep step, Text text = "");

  /// Traces the operation, and tells whether its report may go on to the provider.
  bool Trigger(Text operation) const;
  Routine checkRequestEvents();

  RoutineHandle configWatchdog_;
  /// The latest of each kind.
  std::array<Request, 2> requests_;
  /// The store, and the queue that it holds.
  std::unique_ptr<Database> _db;
  std::optional<::QCM::Persistance::Repositories::RequestRepository> requestRepo_;
};

}  // namespace Quendral::QCM
