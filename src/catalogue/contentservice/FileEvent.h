// The reports about fetching a song's music or note file. The two kinds take the same six steps.
#pragma once

#include <string>

#include "engine/core/JsonValue.h"

namespace Quendral::QCM {

enum class FileKind { Mp3, Midi };
enum class FileStep { GetStart, StartDownloadLink, DownloadStart, GetFail, GetSuccess, DownloadFinish };

struct FileEvent {
  /// Such as "SendEventGetMp3Start".
  std::string OperationName() const;
  /// Such as "get_mp3_start".
  std::string EventName() const;
  /// What stands between the report's name and its device block.
  JsonValue::Object Members() const;

  FileKind kind;
  FileStep step;
  std::string songID;
  /// The address of a download, or the reason of a failure.
  std::string text;
  int responseTime = 0, retryTime = 0;
};

class FileEventSender {
 public:
  using Text = const std::string&;

  virtual ~FileEventSender() = default;
  virtual void SendFileEvent(FileEvent event) = 0;

  void SendEventGetMp3Start(Text songID) { SendFileEvent({FileKind::Mp3, FileStep::GetStart, songID}); }
  void SendEventStartDownloadMp3Link(Text songID, Text url) {
    SendFileEvent({FileKind::Mp3, FileStep::StartDownloadLink, songID, url});
  }
  void SendEventDownloadContentMp3Start(Text songID) {
    SendFileEvent({FileKind::Mp3, FileStep::DownloadStart, songID});
  }
  void SendEventGetMp3Fail(Text songID, Text reason) {
    SendFileEvent({FileKind::Mp3, FileStep::GetFail, songID, reason});
  }
  void SendEventGetMp3Success(Text songID, int responseTime, int retryTime) {
    SendFileEvent({FileKind::Mp3, FileStep::GetSuccess, songID, "", responseTime, retryTime});
  }
  void SendEventDownloadContentMp3Finish(Text songID, int responseTime, int retryTime) {
    SendFileEvent({FileKind::Mp3, FileStep::DownloadFinish, songID, "", responseTime, retryTime});
  }

  void SendEventGetMidiStart(Text songID) { SendFileEvent({FileKind::Midi, FileStep::GetStart, songID}); }
  void SendEventStartDownloadMidiLink(Text songID, Text url) {
    SendFileEvent({FileKind::Midi, FileStep::StartDownloadLink, songID, url});
  }
  void SendEventDownloadContentMidiStart(Text songID) {
    SendFileEvent({FileKind::Midi, FileStep::DownloadStart, songID});
  }
  void SendEventGetMidiFail(Text songID, Text reason) {
    SendFileEvent({FileKind::Midi, FileStep::GetFail, songID, reason});
  }
  void SendEventGetMidiSuccess(Text songID, int responseTime, int retryTime) {
    SendFileEvent({FileKind::Midi, FileStep::GetSuccess, songID, "", responseTime, retryTime});
  }
  void SendEventDownloadContentMidiFinish(Text songID, int responseTime, int retryTime) {
    SendFileEvent({FileKind::Midi, FileStep::DownloadFinish, songID, "", responseTime, retryTime});
  }
};

}  // namespace Quendral::QCM
