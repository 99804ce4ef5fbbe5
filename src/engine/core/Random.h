// The game's one source of chance. Seeding it makes a run repeatable. Main thread only.
#pragma once

#include <cstdint>

namespace Random {

void Seed(std::uint64_t seed);
/// From `min` up to but without `limit`; `min` when that leaves nothing.
int Int(int min, int limit);
/// From `min` to `max`.
float Float(float min = 0, float max = 1);
std::uint64_t Bits();

}  // namespace Random
