// What a frame of play costs with many segments in the air: it should grow with their number, not faster.

#include <benchmark/benchmark.h>

#include <fstream>

#include "bench/BenchGame.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/play/Gameplay.h"
#include "gameplay/play/PlatformController.h"
#include "gameplay/play/Player.h"

namespace {

/// `count` notes over the five lanes, all in view by the time the frames are measured and none yet near the
/// catch, so that every one is a made segment.
std::string CrowdedLevel(int count) {
  std::string notes;
  for (int i = 0; i < count; ++i) {
    if (i > 0) notes += ',';
    notes +=
        fmt::format(R"({{"name":"dino","block":{},"timeAppear":{}}})", 15 + i % 5, 4.05 + 0.4 * i / count);
  }
  return R"({"gameData":{"BPM":120,"notes":[)" + notes + "]}}";
}

void CrowdedFrame(benchmark::State& state) {
  const int count = int(state.range(0));
  BenchGame game;
  const auto level = game.dataFolder.Path() / "crowded.json";
  std::ofstream(level) << CrowdedLevel(count);
  game.playtest.Run("until screens 1\nsong 1\nlevel " + level.string() + "\nstart");
  const Gameplay& play = *LevelManager::Instance()->gameplay;
  constexpr int kMostFrames = 1000;
  for (int frame = 0; frame < kMostFrames && play.player->playerTime < 2.95; ++frame) game.playtest.Frame();
  const auto& inPlay = play.platform->ballList;
  if (std::ssize(inPlay) != count) {
    state.SkipWithError(
        fmt::format("{} of the segments are in the air at {}", inPlay.size(), play.player->playerTime)
            .c_str());
  }
  for ([[maybe_unused]] auto _ : state) game.playtest.Frame();
  state.counters["segments"] = double(inPlay.size());
}
BENCHMARK(CrowdedFrame)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
