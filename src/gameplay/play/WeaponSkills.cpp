#include "gameplay/play/WeaponSkills.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// A skill's number comes from a table, which may hold anything.
int WholePart(double value) {
  return std::isnan(value) ? 0 : int(std::clamp<double>(value, INT_MIN, INT_MAX));
}

}  // namespace

int PercentageSkill::CalcBonusScore(int score) const {
  return WholePart(std::nearbyint(float(score) * SkillNumber() / 100));
}

int AntiMissCombo::CalcBonusScore(int /*score*/) const { return WholePart(SkillNumber()); }
