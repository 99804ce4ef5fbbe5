// The whole game on the virtual clock, for a benchmark to play.
#pragma once

#include <benchmark/benchmark.h>

#include <sstream>

#include "app/Launch.h"
#include "bench/BenchEngine.h"
#include "engine/render/Renderer.h"
#include "playtest/Playtest.h"

struct BenchGame : BenchEngine {
  BenchGame() { Launch(); }

  std::ostringstream output;
  Playtest playtest{output};
};

inline void Draw(benchmark::State& state) {
  if (const auto drawn = Renderer::Current().Draw(); !drawn) state.SkipWithError(drawn.Error().c_str());
}
