// The whole game on the virtual clock, for a benchmark to play.
#pragma once

#include <sstream>

#include "app/Launch.h"
#include "bench/BenchEngine.h"
#include "playtest/Playtest.h"

struct BenchGame : BenchEngine {
  BenchGame() { Launch(); }

  std::ostringstream output;
  Playtest playtest{output};
};
