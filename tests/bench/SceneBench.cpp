// What the scene's own bookkeeping costs in one frame.

#include <benchmark/benchmark.h>
