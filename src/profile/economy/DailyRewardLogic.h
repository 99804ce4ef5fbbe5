// The seven daily rewards, and whether one of them can be claimed today.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "profile/records/UserData.h"

/// Diamonds, or else shop items.
struct DailyReward {
  int diamonds = 0;
  std::vector<std::int64_t> items;
};

struct DailyRewardLogic {
  static const std::array<DailyReward, UserData::kRewardDays>& Rewards();
  /// Whole days since 0001-01-01, on the local clock.
  static std::int64_t Today();
  /// Notes the answer in the profile, and saves.
  static void CheckAvailableDailyReward();
};
