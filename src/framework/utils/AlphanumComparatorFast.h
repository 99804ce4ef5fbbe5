// The natural order of file names: "track2" comes before "track10". Folders do not count.
#pragma once

#include <string_view>

struct AlphanumComparatorFast {
  /// Negative, zero or positive.
  static int Compare(std::string_view x, std::string_view y);
  /// Use with std::stable_sort: leading zeros can make the order circular, which std::sort does not survive.
  bool operator()(std::string_view x, std::string_view y) const { return Compare(x, y) < 0; }
};
