/*
 * Draws from one 64-bit Mersenne Twister that all functions share, so each draw moves the sequence
 * on for the others.
 */
#include "engine/core/Random.h"

#include <random>

namespace {
std::mt19937_64 generator{std::random_device{}()};
}

namespace Random {

void Seed(std::uint64_t seed) { generator.seed(seed); }

int Int(int min, int limit) {
  // The distribution includes both ends, so Int(0, 6) gives 0 to 5.
  return limit <= min ? min : std::uniform_int_distribution<int>(min, limit - 1)(generator);
}

float Float(float min, float max) {
  return min + (max - min) * std::uniform_real_distribution<float>()(generator);
}

std::uint64_t Bits() { return generator(); }

}  // namespace Random
