// An engine on the virtual clock with an empty scene, for a benchmark to fill.
#pragma once

#include "engine/Engine.h"
#include "support/TempFolder.h"

struct BenchEngine {
  void Frame() { engine.Step(1.0 / 60); }

  TempFolder dataFolder;
  Engine engine{
      {.dataFolder = dataFolder.Path(), .virtualClock = std::make_shared<VirtualTimeSource>(), .seed = 1}};
};
