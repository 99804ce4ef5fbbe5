/*
 * Shows how bonuses become whole points: 10 percent of 25 is 2.5 and gives 2, 3.5 gives 4, -3.9 is
 * cut to -3, and a huge value stops at INT_MAX.
 */
#include <climits>

#include "gameplay/play/WeaponSkills.h"
#include "support/EngineTest.h"

namespace {

TEST(WeaponSkillsTest, BonusesRoundToEvenOrTowardsZero) {
  EXPECT_EQ(MultiSlashBonus(10).CalcBonusScore(25), 2);
  EXPECT_EQ(MultiSlashBonus(10).CalcBonusScore(35), 4);
  EXPECT_EQ(AntiMissCombo(-3.9f).CalcBonusScore(100), -3);
  EXPECT_EQ(FullComboBonus(1e30f).CalcBonusScore(100), INT_MAX);
}

}  // namespace
