/*
 * Holds the table of rewards and works out from the profile whether one is due, leaving the result
 * there for others to read.
 */
#include "profile/economy/DailyRewardLogic.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/startup/GSystem.h"

const std::array<DailyReward, UserData::kRewardDays>& DailyRewardLogic::Rewards() {
  static const std::array<DailyReward, UserData::kRewardDays> rewards{{{.diamonds = 50},
                                                                       {.diamonds = 100},
                                                                       {.items = {14}},
                                                                       {.diamonds = 400},
                                                                       {.items = {16}},
                                                                       {.diamonds = 500},
                                                                       {.items = {22, 11}}}};
  return rewards;
}

std::int64_t DailyRewardLogic::Today() {
  using namespace std::chrono;
  // The floor drops the time of day, so the number changes at local midnight; 2 January of year 1
  // gives 1.
  return (floor<days>(Time::LocalNow()) - local_days(year(1) / January / 1)).count();
}

void DailyRewardLogic::CheckAvailableDailyReward() {
  UserData& profile = *GSystem::instance()->userData;
  const auto claimed = std::ranges::count(profile.dailyLoginUnlocked, 1);
  // The day must be strictly later than the stored one: with 100 stored, day 100 or 99 gives
  // nothing and 101 does. Once every reward is claimed, no day does.
  profile.isAvailableDailyReward = claimed < std::ssize(Rewards()) && Today() > profile.dailyLoginLastDays;
  profile.isDailyRewardFirstShowOpen = !profile.isAvailableDailyReward;
  GSystem::instance()->SaveUserData();
}
