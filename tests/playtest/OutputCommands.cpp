// state, shot and listen.

#include "engine/core/JsonValue.h"
#include "engine/render/Renderer.h"
#include "playtest/Commands.h"

namespace {

void Require(const Result<>& result) {
  if (!result) throw PlaytestFailure(result.Error());
}

}  // namespace

void AddOutputCommands(Playtest& playtest) {
  playtest.AddCommand("state", [&](const Arguments&) { playtest.Print(playtest.State().Text()); });
  playtest.AddCommand("shot", [](const Arguments& arguments) { Require(Renderer::Current().SaveScreenshot(arguments.Rest())); });
}
