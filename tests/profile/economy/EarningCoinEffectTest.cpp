/*
 * Follows coins from their start to a target and checks where they are along the way. The fixture
 * wires the effect to its units and to a holder, whose children are the coins in flight. The test
 * shows the effect twice, half a second apart, and reads positions and counts from that holder.
 */
#include "engine/core/Time.h"
#include "profile/economy/EarningCoinEffect.h"
#include "support/EngineTest.h"

namespace {

class EarningCoinEffectTest : public EngineTest {
 protected:
  static constexpr Vec3 kStart{10, 20, 3}, kTarget{100, -50, 3};

  EarningCoinEffectTest() {
    start.SetPosition(kStart);
    target.SetPosition(kTarget);
    effect.coinPrefab = {"Coin", [](SceneObject& coin) { coin.SetLocalScale(Vec3(2)); }};
    effect.startingUnit = start;
    effect.coinEffectHolder = holder;
    effect.targetUnit = target;
  }
  std::vector<Vec3> CoinPositions() const {
    std::vector<Vec3> positions;
    for (const auto& coin : holder.Children()) positions.push_back(coin->Position());
    return positions;
  }

  SceneObject& holder = NewObject("Coins");
  SceneObject& target = NewObject("Purse");
  EarningCoinEffect& effect = NewObject("Effect").Add<EarningCoinEffect>();
  SceneObject& start = NewObject("Start");
};

TEST_F(EarningCoinEffectTest, FiveCoinsScatterThenLandWhereTheTargetWasAndVanish) {
  const double shown = Time::Now();
  effect.Show();
  ASSERT_EQ(holder.ChildCount(), 5u);
  for (const auto& coin : holder.Children()) {
    EXPECT_EQ(coin->Position(), kStart);
    // The prefab sets its scale to 2, so the effect itself must have changed it.
    EXPECT_EQ(coin->LocalScale(), Vec3(1.6f));
  }
  // The target moves off after the coins have started; they must still land near kTarget.
  target.SetPosition({-700, 600, 3});

  Wait(0.5);
  const std::vector<Vec3> scattered = CoinPositions();
  for (const Vec3& position : scattered) {
    EXPECT_LE(std::abs(position.x - kStart.x), 0.5f);
    EXPECT_LE(std::abs(position.y - kStart.y), 0.5f);
    EXPECT_EQ(position.z, kStart.z);
  }
  EXPECT_NE(scattered[0], scattered[1]);

  // A second effect joins the first without holding it up.
  effect.Show();
  std::vector<Vec3> lastSeen;
  // Ends when the first five vanish, with lastSeen holding the positions from the frame before.
  while (holder.ChildCount() == 10) {
    lastSeen = CoinPositions();
    Frames();
  }
  EXPECT_NEAR(Time::Now() - shown, 1.5, 2 * kFrame);
  EXPECT_EQ(holder.ChildCount(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_LT(glm::distance(lastSeen.at(i), kTarget), 8) << i;
  // The second effect began 0.5 seconds after the first, so it ends that much later.
  Wait(0.5);
  EXPECT_EQ(holder.ChildCount(), 0u);
}

}  // namespace
