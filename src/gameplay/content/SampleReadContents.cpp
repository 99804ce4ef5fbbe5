/*
 * Fetches the sample note file by a file URL, has it deciphered and parsed, and logs its Advanced
 * notes. Load starts a routine that waits for the transfer and then passes the data to
 * LoadContent. A failed request passes on no data, which is logged as size 0 and then as an error.
 */
#include "gameplay/content/SampleReadContents.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/device/Resources.h"
#include "engine/net/Web.h"
#include "framework/utils/Development.h"
#include "framework/utils/FileUtilities.h"
#include "gameplay/content/NoteGeneration.h"

using namespace Quendral::Data;

namespace {

constexpr const char* kSampleFile = "Content_Sample.bin";

void LogNotes(const std::vector<NoteData>& notes) {
  Log::Warning("Here is the result of Content Tool");
  Log::Warning(
      "Each Note of content 2 important key are: <timeAppear>: Time It Appeare and  <stingIndex>: line index "
      "(max=5 line)");
  // The table is gathered in one string, so that it reaches the log as a single entry.
  std::string table = "ID\tIndex\t TimeAppear:";
  for (const NoteData& note : notes) {
    table += Format("\n{0}\t{1}\t{2}", note.noteOrder, note.stringIndex, note.timeAppear);
  }
  Log::Warning(table);
}

}  // namespace

void SampleReadContents::Load() {
  const std::string path = Resources::Find(kSampleFile).value_or(Resources::ShippedFolder() / kSampleFile);
  Development::Log("Load Content In:" + path);
  StartRoutine(LoadFileForMobile("file://" + path, [](const Bytes& data) {
    Log::Warning("Size Of File:{}", data ? data->size() : 0);
    LoadContent(data);
  }));
}

// The parameters are taken by value because the coroutine outlives the call: references to the
// caller's temporaries would dangle after the wait.
Routine SampleReadContents::LoadFileForMobile(std::string url, std::function<void(const Bytes&)> callback) {
  const auto transfer = Web::Send({.url = url});
  co_await Until([&] { return transfer->IsDone(); });
  callback(transfer->Response().Ok() ? Bytes(transfer->Response().body) : std::nullopt);
}

void SampleReadContents::LoadContent(const Bytes& data) {
  // Only absent or empty content reaches the error callback; an exception from deciphering or
  // parsing passes through to the caller.
  NoteGeneration::LoadFileContent(data, Difficulty::Advanced, LogNotes,
                                  [](const std::string& error) { Log::Error("Error:" + error); });
}

SampleReadContents::Bytes SampleReadContents::LoadFile(const std::string& filePath) {
  return Quendral::Utils::FileUtilities::LoadFile(filePath, /*isAbsolutePath=*/true);
}

REGISTER_COMPONENT(SampleReadContents);
