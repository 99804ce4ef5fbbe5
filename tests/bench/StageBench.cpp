// What each stage costs behind the densest song: a frame, and its loading.

#include <algorithm>
#include <chrono>

#include "app/wiring/StageDirector.h"
#include "bench/BenchGame.h"
#include "engine/core/EnumName.h"
#include "engine/scene/Scene.h"
#include "themes/ThemeIndex.h"

namespace {

constexpr const char* kStartDensestSong = "song 12\nwait 1\nfollow on\nstart\nuntil catches 1";
constexpr int kFirstStage = int(ThemeIndex::first), kLastStage = int(ThemeIndex::novisual_tamrel_cat);

void LoadStage(benchmark::State& state) {
  const std::string name = EnumName(ThemeIndex(state.range(0)));
  state.SetLabel(name);
  Scene::Current().FindFirst<StageDirector>()->ShowStage(name);
}

// Twenty seconds, with a turn of the colours.
void StageFrame(benchmark::State& state, bool withDrawing) {
  using Clock = std::chrono::steady_clock;
  BenchGame game;
  game.playtest.Run(kStartDensestSong);
  LoadStage(state);
  game.playtest.Frame();
  if (withDrawing) Draw(state);

  std::vector<double> milliseconds;
  for ([[maybe_unused]] auto _ : state) {
    const auto start = Clock::now();
    game.playtest.Frame();
    if (withDrawing) Draw(state);
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  if (!milliseconds.empty()) state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK_CAPTURE(StageFrame, Undrawn, false)
    ->DenseRange(kFirstStage, kLastStage)
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StageFrame, Drawn, true)
    ->DenseRange(kFirstStage, kLastStage)
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A stage's first loading in a run, up to its first drawn frame, in which its pictures are rasterised.
void StageLoad(benchmark::State& state) {
  BenchGame game;
  game.playtest.Run("song 6\nwait 1\nstart\nwait 1");
  Draw(state);
  for ([[maybe_unused]] auto _ : state) {
    LoadStage(state);
    game.playtest.Frame();
    Draw(state);
  }
}
BENCHMARK(StageLoad)
    ->DenseRange(kFirstStage, kLastStage)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
