// What reading a level and checking that it can be played costs: it should grow with its notes, long ones
// included, and no faster.

#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "gameplay/level/LevelGenerator.h"
#include "gameplay/level/LevelManager.h"

namespace {

/// `count` notes over the five lanes from the lead-in on, one in a hundred held for a second.
std::string LevelOf(int count) {
  std::string notes;
  for (int i = 0; i < count; ++i) {
    if (i > 0) notes += ',';
    const double time = -2.5 + 0.05 * i;
    const std::string held = i % 100 == 0 ? fmt::format(R"([{{"timeAppear":{}}}])", time + 1) : "[]";
    notes +=
        fmt::format(R"({{"name":"dino","block":{},"timeAppear":{},"notes":{}}})", 15 + i % 5, time, held);
  }
  return R"({"gameData":{"BPM":120,"notes":[)" + notes + "]}}";
}

void CheckLevel(benchmark::State& state) {
  const BenchGame game;
  LevelGenerator& generator = *LevelManager::Instance()->levelGenerator;
  const std::string level = LevelOf(int(state.range(0)));
  for ([[maybe_unused]] auto _ : state) {
    if (!generator.CreateLevelFromJson(level)) state.SkipWithError("The level was refused");
  }
  state.counters["notes"] = double(generator.levelData.noteList.size());
}
BENCHMARK(CheckLevel)->Arg(1'000)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond);

}  // namespace
