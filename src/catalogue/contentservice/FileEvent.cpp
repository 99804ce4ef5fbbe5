#include "catalogue/contentservice/FileEvent.h"

#include <array>

#include "engine/core/NumberText.h"

namespace Quendral::QCM {
namespace {

struct StepNames {
  const char *operation, *event;
};

// In the order of FileStep.
constexpr std::array<StepNames, 6> kNames{{
    {"SendEventGet{0}Start", "get_{0}_start"},
    {"SendEventStartDownload{0}Link", "start_download_{0}_link"},
    {"SendEventDownloadContent{0}Start", "download_content_{0}_start"},
    {"SendEventGet{0}Fail", "get_{0}_fail"},
    {"SendEventGet{0}Success", "get_{0}_success"},
    {"SendEventDownloadContent{0}Finish", "download_content_{0}_finish"},
}};

}  // namespace

std::string FileEvent::OperationName() const {
  return Format(kNames[int(step)].operation, kind == FileKind::Mp3 ? "Mp3" : "Midi");
}

std::string FileEvent::EventName() const {
  return Format(kNames[int(step)].event, kind == FileKind::Mp3 ? "mp3" : "midi");
}

JsonValue::Object FileEvent::Members() const {
  JsonValue::Object members{{"song_id", songID}};
  if (step == FileStep::GetFail) members.push_back({"reason", text});
  if (step == FileStep::GetSuccess || step == FileStep::DownloadFinish) {
    members.push_back({"response_time", responseTime});
    members.push_back({"retry_time", retryTime});
  }
  members.push_back({"song_name", ""});
  if (step == FileStep::StartDownloadLink) members.push_back({"source_type", text});
  return members;
}

}  // namespace Quendral::QCM
