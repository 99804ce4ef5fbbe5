/*
 * Checks the rules that are read from text tables, the rounding of score bonuses, and the stars
 * that show a result. The table tests feed short texts to the loaders and look at the rows or the
 * error that comes back. The star tests build their components by hand and let frames pass,
 * because the stars and coin bursts appear over time.
 */
#include "engine/ui/Label.h"
#include "gameplay/rules/AIParamCollection.h"
#include "gameplay/rules/PatternData.h"
#include "gameplay/rules/PatternTables.h"
#include "gameplay/rules/StarConditionGroup.h"
#include "gameplay/rules/StarGroup.h"
#include "gameplay/rules/WeaponSkills.h"
#include "screens/discovery/CoinExplore.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using RulesTest = EngineTest;

TEST(PatternDataTest, ReadsWavesAndStopsAtTheFirstFaultyLine) {
  const std::string good = "header\n12,2,red_RED,A1_D4,0_12\n\n";
  PatternData pattern;
  // The second wave has an ID that is no number and spaces around its count, and is still
  // accepted. The blank line before it is no wave.
  pattern.SetConfigDatas(good + "x, 1 ,red,B2,5");
  ASSERT_EQ(pattern.numberOfWaves, 2);
  EXPECT_FALSE(pattern.error);
  EXPECT_EQ(pattern.configDatas[0].noteID, 12);
  EXPECT_THAT(pattern.configDatas[0].locations,
              ElementsAre(LevelData::Location::A1, LevelData::Location::D4));
  // Direction 12 is accepted here, and 13 is refused below.
  EXPECT_EQ(int(pattern.configDatas[0].directions[1]), 12);

  // Colors may be in either case but locations may not: a1 is refused. The line with both a1 and
  // 13 reports the direction, so that is checked before the location.
  for (const auto& [line, error] : std::vector<std::pair<std::string, std::string>>{
           {"12,2,red", "Corrupted data"},
           {"12,x,red,A1,0", "Wrong number of block"},
           {"12,3,red_red,A1_D4,0_1", "Wrong number of block compare to color / location / direction"},
           {"12,2,red_blue,A1_D4,0_1", "Wrong color blue"},
           {"12,2,red_red,a1_D4,0_13", "Wrong direction format 13"},
           {"12,2,red_red,a1_D4,0_1", "Wrong location format a1"},
           {"12,1,red,ERROR,0", "Wrong location format ERROR"}}) {
    pattern.SetConfigDatas(good + line);
    EXPECT_EQ(pattern.error, error + " at line " + line);
    EXPECT_EQ(pattern.configDatas.size(), 1U);
    // The faulty line still counts as a wave, though only the one before it is kept.
    EXPECT_EQ(pattern.numberOfWaves, 2);
  }
}

TEST_F(RulesTest, EachTableIsAsStrictAsItsFormatSays) {
  EXPECT_TRUE(PatternData_EasyCollection::LoadDataFromText("h\nh\na,1,2,3,4,5\n\nb,1,2,3,4,5"));
  // The same rows with CRLF line ends are refused by this table, while the opponents' table below
  // takes both CRLF and blank lines.
  EXPECT_FALSE(PatternData_EasyCollection::LoadDataFromText("h\r\nh\r\na,1,2,3,4,5\r\n\r\nb,1,2,3,4,5"));

  const auto opponents =
      AIParamCollection::LoadDataFromText("h\r\nh\r\n\r\nUpdate_Lower,x,60,5,0.1,0.2,0,0,0,7\r\n");
  ASSERT_TRUE(opponents);
  // The x in the number's place is read as 0 and does not refuse the row.
  EXPECT_EQ(opponents->at(0)->StartUpdateTime, 0);
  EXPECT_EQ(opponents->at(0)->AmazingRate, 0.2f);
  EXPECT_EQ(opponents->at(0)->ReactionRange, 7);

  EXPECT_THAT(StarConditionCollection::LoadDataFromText("h\nh\nx,key,2.5")->at(0)->amount, ElementsAre(2.5f));
  // One row without an amount refuses the whole table, the sound row before it included.
  EXPECT_FALSE(StarConditionCollection::LoadDataFromText("h\nh\n1,key,2\n2,key,"));
}

TEST_F(RulesTest, AStarConditionShowsItsAmountProgressAndStar) {
  auto& row = NewObject().Add<StarConditionGroup>();
  row.conditionText = NewObject().Add<Label>();
  row.starImageObject = NewObject();
  row.showProgress = true;
  StarConditionData condition;
  condition.desc = "Hit {0}";
  condition.ActualAmount = 1500;
  // Shown as 1,235: the progress is rounded and grouped by thousands, while the amount in the
  // description stays 1500.
  condition.Progress = 1234.6f;
  row.SetData(condition);
  EXPECT_EQ(row.conditionText->Text(), "Hit <color=#FF09BD>1500</color> (1,235/1,500)");
  EXPECT_FALSE(row.starImageObject->IsActive());
}

TEST_F(RulesTest, StarsAreRevealedOneAfterAnother) {
  auto& group = NewObject().Add<StarGroup>();
  group.listStarActive = {NewObject(), NewObject(), NewObject()};
  const auto lit = [&] {
    return std::ranges::count_if(group.listStarActive, [](auto& star) { return star->IsActive(); });
  };
  group.StartRoutine(group.SetupStarActiveWithAnim(2));
  EXPECT_EQ(lit(), 0);
  Wait(0.3);
  EXPECT_EQ(lit(), 1);
  Wait(0.8);
  EXPECT_EQ(lit(), 2);
  // 1.1 seconds after the start, the second star must be back at its exact full size.
  EXPECT_EQ(group.listStarActive[1]->LocalScale(), Vec3(1));
}

TEST_F(RulesTest, TheCoinBurstPlaysOnTheNextFrameBehindEachLitStarOnly) {
  auto& group = NewObject().Add<StarGroup>();
  std::vector<int> bursts(3);
  for (int i = 0; i < 3; ++i) {
    group.listStarActive.emplace_back(NewObject());
    auto& hook = NewObject().Add<CoinExplore>();
    // The index is captured by value, since the hook fires after the loop is over.
    hook.onPlayEffectCoin.Connect(*this, [&bursts, i] { ++bursts[i]; });
    group.coinExplore.emplace_back(hook);
  }
  // The counts add up from case to case: 0 stars adds nothing, and 7 is more than there are stars,
  // so it adds one to each of the three.
  for (const auto& [stars, expected] : {std::pair{2, std::vector{1, 1, 0}}, {0, {1, 1, 0}}, {7, {2, 2, 1}}}) {
    const auto before = bursts;
    group.StartRoutine(group.PlayAnimCoinExplore(stars));
    EXPECT_EQ(bursts, before) << "not in the frame that starts it";
    Frames(2);
    EXPECT_EQ(bursts, expected) << stars;
  }
}

TEST(WeaponSkillsTest, BonusesRoundToEvenOrTowardsZero) {
  // 10 percent of 25 is 2.5 and of 35 is 3.5; halves go to the even neighbor, giving 2 and 4.
  EXPECT_EQ(MultiSlashBonus(10).CalcBonusScore(25), 2);
  EXPECT_EQ(MultiSlashBonus(10).CalcBonusScore(35), 4);
  // -3.9 is cut to -3, where rounding would give -4.
  EXPECT_EQ(AntiMissCombo(-3.9f).CalcBonusScore(100), -3);
  // A bonus beyond the range of an int stops at INT_MAX.
  EXPECT_EQ(FullComboBonus(1e30f).CalcBonusScore(100), INT_MAX);
}

}  // namespace
