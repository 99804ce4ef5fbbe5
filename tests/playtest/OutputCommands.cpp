// state, shot and listen.

#include "engine/audio/Audio.h"
#include "engine/audio/Wav.h"
#include "engine/core/JsonValue.h"
#include "engine/device/Files.h"
#include "engine/render/Renderer.h"
#include "playtest/Commands.h"

namespace {

// Turns an error that is returned into one that is thrown, so that the script stops with its
// message.
void Require(const Result<>& result) {
  if (!result) throw PlaytestFailure(result.Error());
}

}  // namespace

void AddOutputCommands(Playtest& playtest) {
  playtest.AddCommand("state", [&](const Arguments&) { playtest.Print(playtest.State().Text()); });
  playtest.AddCommand("shot", [](const Arguments& arguments) {
    Require(Renderer::Current().SaveScreenshot(arguments.Rest()));
  });
  playtest.AddCommand("listen", [&](const Arguments& arguments) {
    // Made absolute now, because the file is written only at the finish, when the working
    // directory may be another.
    const std::filesystem::path file = std::filesystem::absolute(arguments.Rest());
    Audio::Current().StartRecording();
    playtest.AtFinish([file] { Require(WriteFile(file, EncodeWav(Audio::Current().StopRecording()))); });
  });
}
