// What playing costs: a frame of the densest song, the launch, and the start of a level.

#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "engine/render/Renderer.h"
#include "gameplay/level/LevelManager.h"

namespace {

constexpr const char* kChooseDensestSong = "song 12\nwait 1\n";

void Draw(benchmark::State& state) {
  if (const auto drawn = Renderer::Current().Draw(); !drawn) state.SkipWithError(drawn.Error().c_str());
}

// One minute of the song, caught whole.
void DensestSongFrame(benchmark::State& state, bool withDrawing) {
  BenchGame game;
  game.playtest.Run(kChooseDensestSong);
  game.playtest.Run("follow on\nstart\nuntil catches 1");
  if (withDrawing) Draw(state);
  for ([[maybe_unused]] auto _ : state) {
    game.playtest.Frame();
    if (withDrawing) Draw(state);
  }
  game.playtest.Run("until lives 2 0");
}
BENCHMARK_CAPTURE(DensestSongFrame, Undrawn, false)->Iterations(3600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DensestSongFrame, Drawn, true)
    ->Iterations(3600)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// Up to the first drawn frame of the menu, on a new player's data. `frames` wait for the screen in a real
// run.
void LaunchToMenu(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    auto game = std::make_unique<BenchGame>();
    int frames = 0;
    for (; !LevelManager::Instance()->IsFirstLoadingDone(); ++frames) {
      game->Frame();
      Draw(state);
    }
    state.PauseTiming();
    state.counters["frames"] = frames;
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(LaunchToMenu)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first start of a launch, which also makes the in-game screen and loads its pictures.
void StartToFirstFrameOfPlay(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<BenchGame>();
    game->playtest.Run(kChooseDensestSong);
    Draw(state);
    state.ResumeTiming();

    game->playtest.Run("start\nuntil player Started 0");
    Draw(state);

    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(StartToFirstFrameOfPlay)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
