#include "framework/utils/myutils/MyNumbers.h"

#include <cmath>
#include <numeric>

#include "framework/utils/IListExtensions.h"
#include "framework/utils/Numbers.h"

namespace {

std::string GroupDigits(std::int64_t value, char separator) {
  std::string text = std::to_string(value);
  if (value < 0) return text;
  for (auto place = std::ssize(text) - 3; place > 0; place -= 3) text.insert(text.begin() + place, separator);
  return text;
}

std::int64_t HarvestGain(int userLevel, int growthSeconds, double share) {
  const int minutes = growthSeconds / 60;
  if (minutes < 1) return 0;
  const double gain = (userLevel / 100.0 + 1.2) * minutes + (60.0 / minutes - 1) * 15;
  return std::int64_t(std::floor(gain * share + 0.5));
}

}  // namespace

std::string MyNumbers::convertNumberToStringWithCommas(std::int64_t value) { return GroupDigits(value, ','); }
std::string MyNumbers::convertNumberToStringWithCommas(int value) { return GroupDigits(value, '.'); }

float MyNumbers::levelGold(std::int64_t gold) {
  return gold <= 0 ? 1 : 1 + 0.4f * float(std::to_string(gold).size() - 1);
}

std::int64_t MyNumbers::GetHarvestGainGold(int userLevel, int secGrowTotal) {
  return HarvestGain(userLevel, secGrowTotal, 0.35);
}

std::int64_t MyNumbers::GetHarvestGainExp(int userLevel, int secGrowTotal) {
  return HarvestGain(userLevel, secGrowTotal, 0.6);
}

int MyNumbers::RandomIndexWithArrayRate(const std::vector<int>& rates) {
  const int draw = Random::Int(0, std::accumulate(rates.begin(), rates.end(), 0, SaturatingAdd));
  std::int64_t sum = 0;
  for (int i = 0; i < std::ssize(rates); ++i) {
    sum += rates[i];
    if (sum > draw) return i;
  }
  return 0;
}

std::vector<int> MyNumbers::RandomIndexArray(int count) {
  std::vector<int> indices(std::max(count, 0));
  std::iota(indices.begin(), indices.end(), 0);
  IListExtensions::Shuffle(indices);
  return indices;
}
