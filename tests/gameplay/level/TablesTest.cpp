/*
 * Pins down how strictly the level tables are parsed, since each format forgives different things.
 * The pattern test reuses one PatternData, so it also shows that each call to SetConfigDatas
 * starts afresh. The other tables are loaded whole through static functions, whose result tests
 * false when the text is refused.
 */
#include "gameplay/level/PatternData.h"
#include "gameplay/level/PatternTables.h"
#include "gameplay/level/StarConditionData.h"
#include "gameplay/play/AIParamCollection.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using TablesTest = EngineTest;

TEST(PatternDataTest, ReadsWavesAndStopsAtTheFirstFaultyLine) {
  const std::string good = "header\n12,2,red_RED,A1_D4,0_12\n\n";
  PatternData pattern;
  // A note ID that isn't a number and a block count with spaces around it are both accepted.
  pattern.SetConfigDatas(good + "x, 1 ,red,B2,5");
  ASSERT_EQ(pattern.numberOfWaves, 2);
  EXPECT_FALSE(pattern.error);
  EXPECT_EQ(pattern.configDatas[0].noteID, 12);
  EXPECT_THAT(pattern.configDatas[0].locations,
              ElementsAre(LevelData::Location::A1, LevelData::Location::D4));
  // 12 is the highest direction tried that passes; 13 is refused below.
  EXPECT_EQ(int(pattern.configDatas[0].directions[1]), 12);

  // The order of checks shows in the line with a1 and 13: both are wrong, but the direction is the
  // one reported.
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
    // The good wave before the fault is kept, while numberOfWaves is 2 although just one wave is
    // held.
    EXPECT_EQ(pattern.configDatas.size(), 1U);
    EXPECT_EQ(pattern.numberOfWaves, 2);
  }
}

TEST_F(TablesTest, EachTableIsAsStrictAsItsFormatSays) {
  EXPECT_TRUE(PatternData_EasyCollection::LoadDataFromText("h\nh\na,1,2,3,4,5\n\nb,1,2,3,4,5"));
  // The same rows that pass with plain line feeds are refused with carriage returns, which the
  // opponents' table below accepts, even after its last field.
  EXPECT_FALSE(PatternData_EasyCollection::LoadDataFromText("h\r\nh\r\na,1,2,3,4,5\r\n\r\nb,1,2,3,4,5"));

  const auto opponents =
      AIParamCollection::LoadDataFromText("h\r\nh\r\n\r\nUpdate_Lower,x,60,5,0.1,0.2,0,0,0,7\r\n");
  ASSERT_TRUE(opponents);
  EXPECT_EQ(opponents->at(0)->StartUpdateTime, 0);
  EXPECT_EQ(opponents->at(0)->AmazingRate, 0.2f);
  EXPECT_EQ(opponents->at(0)->ReactionRange, 7);

  EXPECT_THAT(StarConditionCollection::LoadDataFromText("h\nh\nx,key,2.5")->at(0)->amount, ElementsAre(2.5f));
  // One empty amount refuses the whole table, including the good row before it.
  EXPECT_FALSE(StarConditionCollection::LoadDataFromText("h\nh\n1,key,2\n2,key,"));
}

}  // namespace
