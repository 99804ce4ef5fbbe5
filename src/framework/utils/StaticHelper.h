// The decimal digits of a number.
#pragma once

#include <string>
#include <vector>

namespace StaticHelper {

/// Most significant first. A minus sign gives a leading 0, and makes every digit negative.
inline std::vector<int> GetDigits(int source) {
  const int sign = source < 0 ? -1 : 1;
  std::vector<int> digits;
  for (const char c : std::to_string(source)) digits.push_back(c == '-' ? 0 : sign * (c - '0'));
  return digits;
}

}  // namespace StaticHelper
