#include "catalogue/contentservice/FileEvent.h"

#include <array>

#include "catalogue/contentservice/EventCallback.h"
#include "engine/core/NumberText.h"

namespace Quendral::QCM {
namespace {

struct StepNames {
  const char *operation, *mp3Event, *midiEvent;
};

// In the order of FileStep.
constexpr std::array<StepNames, 6> kNames{{
    {"SendEventGet{0}Start", EventCallback::get_mp3_start, EventCallback::get_midi_start},
    {"SendEventStartDownload{0}Link", EventCallback::start_download_mp3_link,
     EventCallback::start_download_midi_link},
    {"SendEventDownloadContent{0}Start", EventCallback::download_content_mp3_start,
     EventCallback::download_content_midi_start},
    {"SendEventGet{0}Fail", EventCallback::get_mp3_fail, EventCallback::get_midi_fail},
    {"SendEventGet{0}Success", EventCallback::get_mp3_success, EventCallback::get_midi_success},
    {"SendEventDownloadContent{0}Finish", EventCallback::download_content_mp3_finish,
     EventCallback::download_content_midi_finish},
}};

}  // namespace

std::string FileEvent::OperationName() const {
  return Format(kNames[int(step)].operation, kind == FileKind::Mp3 ? "Mp3" : "Midi");
}

std::string FileEvent::EventName() const {
  return kind == FileKind::Mp3 ? kNames[int(step)].mp3Event : kNames[int(step)].midiEvent;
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
