// Fetches the content service's configuration, finds songs in it, and posts the client's reports.
#pragma once

#include "catalogue/contentservice/IProvider.h"

namespace Quendral::QCM {

struct ExtraInfoDownload;

class QCMProvider : public IProvider, public Tracked {
 public:
  Routine Initialize(InitCallback onInitComplete, std::string urlGetConfig) override;
  bool IsInitReady() const override { return initialized; }
  Result<std::string> GetFile(FileKind kind, Text songID) override;

  bool canFireEvent() const { return !DISABLE_EVENT; }
  void SendEventConfigStart(Text advertisingId) override;
  void SendEventConfigFail(Text reason) override;
  void SendEventConfigSuccess(int response, int retryTime) override;
  void SendEventFirstOpen(Text advertisingId) override;
  void SendEventSongRequest(Text songID) override;
  void SendEventSongStart(Text songID, int level, Text unlock) override;
  void SendEventSongEnd(Text songID, int level, Text unlock) override;
  void SendEventSongResult(Text songID, int level, Text unlock, int playtime) override;
  void SendEventSongFail(Text songID, int level, Text unlock) override;
  void SendFileEvent(FileEvent event) override;
  /// Posts a report, or queues it for later.
  static void RequestEventApi(Text textJson);

  bool initialized = false, isGettingConfig = false;
  /// While set, no report is made.
  bool DISABLE_EVENT = true;
  /// Of the latest lookups.
  std::string contentMp3Id, contentMidiId;
  std::string DeviceAdvertisingId;

 private:
  struct ConfigFetch {
    InitCallback onComplete;
    std::string localName;
    double start = 0;
    bool isServed = false;
  };

  void GetFileConfig(InitCallback onInitComplete, Text urlGetConfig);
  void OnConfigDownloaded(const ConfigFetch& fetch, const ExtraInfoDownload* download);
  void Serve(const ConfigFetch& fetch, const InitConfig& config);

  /// The device block goes last, unless `members` holds a place for it.
  void Send(Text operation, Text eventName, const JsonValue::Object& members, Text advertisingId) const;
  static JsonValue SetDataRequest(Text advertisingId);
  JsonValue ContentIds() const;
  JsonValue::Object PlayMembers(Text songID, int level, Text unlock) const;
};

}  // namespace Quendral::QCM
