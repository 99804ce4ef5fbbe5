/*
 * Checks the star displays of a level: the text and image of one condition row, the timed reveal
 * of a star group, and the coin bursts behind lit stars. The objects are wired by hand, and the
 * routines then advance only as the tests let time or frames pass.
 */
#include "engine/ui/Label.h"
#include "gameplay/level/StarConditionGroup.h"
#include "gameplay/level/StarGroup.h"
#include "screens/discovery/CoinExplore.h"
#include "support/EngineTest.h"

namespace {

using StarsTest = EngineTest;

TEST_F(StarsTest, AStarConditionShowsItsAmountProgressAndStar) {
  auto& row = NewObject().Add<StarConditionGroup>();
  row.conditionText = NewObject().Add<Label>();
  row.starImageObject = NewObject();
  row.showProgress = true;
  StarConditionData condition;
  condition.desc = "Hit {0}";
  condition.ActualAmount = 1500;
  condition.Progress = 1234.6f;
  row.SetData(condition);
  // The amount goes into {0} plain, while the progress text rounds 1234.6 to 1,235 and groups the
  // thousands.
  EXPECT_EQ(row.conditionText->Text(), "Hit <color=#FF09BD>1500</color> (1,235/1,500)");
  EXPECT_FALSE(row.starImageObject->IsActive());
}

TEST_F(StarsTest, StarsAreRevealedOneAfterAnother) {
  auto& group = NewObject().Add<StarGroup>();
  group.listStarActive = {NewObject(), NewObject(), NewObject()};
  const auto lit = [&] {
    return std::ranges::count_if(group.listStarActive, [](auto& star) { return star->IsActive(); });
  };
  group.StartRoutine(group.SetupStarActiveWithAnim(2));
  EXPECT_EQ(lit(), 0);
  // Starting the routine lights nothing. One star is on after 0.3 s and both after 1.1 s, by which
  // time the second has grown to its full scale.
  Wait(0.3);
  EXPECT_EQ(lit(), 1);
  Wait(0.8);
  EXPECT_EQ(lit(), 2);
  EXPECT_EQ(group.listStarActive[1]->LocalScale(), Vec3(1));
}

TEST_F(StarsTest, TheCoinBurstPlaysOnTheNextFrameBehindEachLitStarOnly) {
  auto& group = NewObject().Add<StarGroup>();
  std::vector<int> bursts(3);
  for (int i = 0; i < 3; ++i) {
    group.listStarActive.emplace_back(NewObject());
    auto& hook = NewObject().Add<CoinExplore>();
    hook.onPlayEffectCoin.Connect(*this, [&bursts, i] { ++bursts[i]; });
    group.coinExplore.emplace_back(hook);
  }
  // The counts add up over the three rounds: 2 stars give 1, 1, 0, then 0 stars add nothing, and 7
  // reaches just the three hooks there are, giving 2, 2, 1.
  for (const auto& [stars, expected] : {std::pair{2, std::vector{1, 1, 0}}, {0, {1, 1, 0}}, {7, {2, 2, 1}}}) {
    const auto before = bursts;
    group.StartRoutine(group.PlayAnimCoinExplore(stars));
    EXPECT_EQ(bursts, before) << "not in the frame that starts it";
    Frames(2);
    EXPECT_EQ(bursts, expected) << stars;
  }
}

}  // namespace
