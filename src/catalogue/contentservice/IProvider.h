// What the content service client leaves to its provider: the configuration, the lookups and the reports.
#pragma once

#include "catalogue/contentservice/FileEvent.h"
#include "catalogue/contentservice/InitConfig.h"
#include "engine/scene/Routine.h"

namespace Quendral::QCM {

class IProvider : public FileEventSender {
 public:
  /// Gets a configuration, or null and the reason.
  using InitCallback = std::function<void(const InitConfig*, Text reason)>;

  virtual Routine Initialize(InitCallback onInitComplete, std::string urlGetConfig) = 0;
  virtual bool IsInitReady() const = 0;

  /// The address of a song's file.
  virtual Result<std::string> GetFile(FileKind kind, Text songID) = 0;
  Result<std::string> GetFileMp3(Text songID) { return GetFile(FileKind::Mp3, songID); }
  Result<std::string> GetFileMidi(Text songID) { return GetFile(FileKind::Midi, songID); }

  virtual void SendEventConfigStart(Text advertisingId) = 0;
  virtual void SendEventConfigFail(Text reason) = 0;
  virtual void SendEventConfigSuccess(int response, int retryTime) = 0;
  virtual void SendEventFirstOpen(Text advertisingId) = 0;
  virtual void SendEventSongRequest(Text songID) = 0;
  virtual void SendEventSongStart(Text songID, int level, Text unlock) = 0;
  virtual void SendEventSongEnd(Text songID, int level, Text unlock) = 0;
  virtual void SendEventSongResult(Text songID, int level, Text unlock, int playtime) = 0;
  virtual void SendEventSongFail(Text songID, int level, Text unlock) = 0;
};

}  // namespace Quendral::QCM
