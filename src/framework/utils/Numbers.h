// Arithmetic for balances and counters, whose stored values may be anything.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// The nearest value that an int can hold.
constexpr int ClampToInt(std::int64_t value) {
  return int(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int left, int right) { return ClampToInt(std::int64_t(left) + right); }
constexpr void CountUp(int& counter) { counter = SaturatingAdd(counter, 1); }
