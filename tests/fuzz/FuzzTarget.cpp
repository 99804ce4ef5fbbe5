/*
 * Holds what the targets share: the table of their makers and the engine each one runs in. An
 * input goes through Try to the target's Feed, and a broken promise or a logged exception comes
 * out as a std::logic_error.
 */
#include "fuzz/FuzzTarget.h"

#include "app/Launch.h"
#include "engine/core/Log.h"
#include "gameplay/level/LevelManager.h"

const std::map<std::string, FuzzTarget::Maker>& FuzzTarget::All() {
  static const std::map<std::string, Maker> kTargets{
      {"archive", MakeArchiveTarget}, {"backend", MakeBackendTarget}, {"level", MakeLevelTarget},
      {"markup", MakeMarkupTarget},   {"midi", MakeMidiTarget},       {"records", MakeRecordsTarget},
      {"tables", MakeTablesTarget},   {"content", MakeContentTarget},
  };
  return kTargets;
}

// The data folder is declared before the engine, so its path exists here and it outlives the
// engine.
FuzzTarget::FuzzTarget()
    : engine_({.dataFolder = dataFolder_.Path(),
               .virtualClock = std::make_shared<VirtualTimeSource>(),
               .seed = 1}) {
  // Only the latest exception is kept. One logged while a target is being constructed waits for
  // the first Try.
  Log::OnLine().Connect(*this, [this](LogLevel level, const std::string& line) {
    if (level == LogLevel::Exception) exception_ = line;
  });
}

void FuzzTarget::Try(std::string_view input) {
  Feed(input);
  // The exchange empties the text, so the next input is not blamed for this one.
  if (!exception_.empty()) throw std::logic_error("The game threw: " + std::exchange(exception_, {}));
}

void FuzzTarget::Require(bool holds, std::string_view promise) {
  if (!holds) throw std::logic_error(fmt::format("Broken: {}", promise));
}

void FuzzTarget::LaunchGame() {
  constexpr int kStartUpFrames = 120;
  Launch();
  Frames(kStartUpFrames);
  Require(LevelManager::Instance()->IsFirstLoadingDone(), "the game starts");
}

void FuzzTarget::Frames(int count, double seconds) {
  for (int frame = 0; frame < count; ++frame) engine_.Step(seconds);
}
