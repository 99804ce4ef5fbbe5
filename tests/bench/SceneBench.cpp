// What the scene's own bookkeeping costs in one frame.

#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "bench/BenchEngine.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Trigger.h"

namespace {

struct Ticker : Component {
  void OnFrame() override { age += Time::Delta(); }
  Routine Nap() {
    while (true) co_await Seconds(0.1);
  }
  Routine Watch() {
    co_await Until([this] { return age < 0; });
  }
  static Routine Sleep(double seconds) { co_await Seconds(seconds); }
  float age = 0;
};

void BusySceneFrame(benchmark::State& state) {
  BenchEngine bench;
  for (int i = 0; i < 10'000; ++i) {
    auto& ticker = Scene::Current().AddObject("Ticker").Add<Ticker>();
    if (i % 10 == 0) Animate(ticker).MoveTo({1, 1, 0}, 1).Loop(Tween::kForever, LoopMode::Yoyo);
    if (i % 10 == 1) ticker.StartRoutine(i % 20 == 1 ? ticker.Nap() : ticker.Watch());
  }
  bench.Frame();

  const std::size_t before = AllocationCount();
  for ([[maybe_unused]] auto _ : state) bench.Frame();
  const std::size_t allocations = AllocationCount() - before;
  state.counters["allocations"] = double(allocations);
}
BENCHMARK(BusySceneFrame)->Unit(benchmark::kMillisecond);

/// Many routines asleep, as the delayed releases of the segments caught in a crowded level are, while a few
/// start and end in each frame.
void SleepingRoutinesFrame(benchmark::State& state) {
  BenchEngine bench;
  auto& sleeper = Scene::Current().AddObject("Sleeper").Add<Ticker>();
  for (std::int64_t i = 0; i < state.range(0); ++i)
    sleeper.StartRoutine(Ticker::Sleep(1000 + double(i) / 1000));
  auto& napper = Scene::Current().AddObject("Napper").Add<Ticker>();
  bench.Frame();
  for ([[maybe_unused]] auto _ : state) {
    for (int i = 0; i < 10; ++i) napper.StartRoutine(Ticker::Sleep(0));
    bench.Frame();
  }
  state.counters["routines"] = double(state.range(0));
}
BENCHMARK(SleepingRoutinesFrame)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

struct Hearer : Component {
  void OnTriggerEnter(Trigger&) override { ++heard; }
  int heard = 0;
};

/// Many still triggers in five lanes above one that listens, as the segments of a crowded level wait above
/// the animal: a frame should cost little more than a visit to each.
void CrowdedTriggers(benchmark::State& state) {
  BenchEngine bench;
  SceneObject& gate = Scene::Current().AddObject("Gate");
  gate.Add<Trigger>(Vec3(5, 0.5f, 1));
  gate.Add<Hearer>();
  for (int i = 0; i < int(state.range(0)); ++i) {
    SceneObject& box = Scene::Current().AddObject("Box");
    box.SetPosition({float(i % 5) - 2, 2 + 0.001f * float(i), 0});
    box.Add<Trigger>(Vec3(0.5f));
  }
  bench.Frame();
  for ([[maybe_unused]] auto _ : state) bench.Frame();
}
BENCHMARK(CrowdedTriggers)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

/// Takes from a pool whose object is off and whose instances are all in use: each should cost the same
/// however large the pool.
void TakesWhileThePoolIsOff(benchmark::State& state) {
  BenchEngine bench;
  SceneObject& holder = Scene::Current().AddObject("Holder");
  const auto size = int(state.range(0));
  Pool& pool = holder.Add<Pool>(Template{"Drop", [](SceneObject&) {}}, size);
  for (int i = 0; i < size; ++i) pool.Take({});
  holder.SetActive(false);
  for ([[maybe_unused]] auto _ : state) pool.Take({});
  state.counters["instances"] = double(holder.ChildCount());
}
BENCHMARK(TakesWhileThePoolIsOff)->Arg(1'000)->Arg(10'000)->Iterations(10'000);

}  // namespace
