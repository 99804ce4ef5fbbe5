// A draw from [0, 1) that is, to the bit, what std::uniform_real_distribution<float>() gives from the same
// engine, without the logarithm of the engine's range that the library works out on every draw.
#pragma once

#include <cmath>
#include <random>

/// One draw of the engine fills a float's digits, so a single draw is scaled by the range.
inline float UnitDraw(std::minstd_rand& engine) {
  using Engine = std::minstd_rand;
  static_assert(Engine::max() - Engine::min() + 1 > 1u << 24, "one draw must fill a float");
  // As the library rounds it: the range in long double, then to float.
  constexpr float kRange =
      float(static_cast<long double>(Engine::max()) - static_cast<long double>(Engine::min()) + 1.0L);
  const float share = float(engine() - Engine::min()) / kRange;
  return share < 1 ? share : std::nextafter(1.0f, 0.0f);
}
