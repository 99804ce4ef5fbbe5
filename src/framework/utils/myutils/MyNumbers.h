// Grouped digits, reward formulas and random picks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MyNumbers {
  static constexpr int PERCENT_BASE_NUM = 10000;

  // Negative numbers are not grouped.
  static std::string convertNumberToStringWithCommas(std::int64_t value);
  static std::string convertNumberToStringWithCommas(std::uint32_t value) {
    return convertNumberToStringWithCommas(std::int64_t(value));
  }
  /// This one groups with full stops.
  static std::string convertNumberToStringWithCommas(int value);

  /// 1, and 0.4 more for each further digit.
  static float levelGold(std::int64_t gold);
  // Both give 0 for less than a minute of growth.
  static std::int64_t GetHarvestGainGold(int userLevel, int secGrowTotal);
  static std::int64_t GetHarvestGainExp(int userLevel, int secGrowTotal);

  /// An index, each as likely as its rate.
  static int RandomIndexWithArrayRate(const std::vector<int>& rates);
  /// 0 to count - 1 in random order.
  static std::vector<int> RandomIndexArray(int count);
};
