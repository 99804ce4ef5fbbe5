/*
 * Makes the coins under the holder and gives each its own chain of moves, which ends by destroying
 * it, so Show keeps no track of them.
 */
#include "profile/economy/EarningCoinEffect.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr int kCoins = 5;
constexpr float kCoinScale = 0.8f;
constexpr float kPopSeconds = 0.5f, kFlightSeconds = 1;

}  // namespace

void EarningCoinEffect::Show() {
  const Vec3 start = startingUnit->Position(), target = targetUnit->Position();
  // The moves use world positions, so the width takes on the holder's scale: 2 at scale 0.5 gives
  // 1, up to 0.5 either way on each axis.
  const float width = scatterWidth * coinEffectHolder->WorldScale().x;
  for (int i = 0; i < kCoins; ++i) {
    const Vec3 scatter = Vec3{Random::Float(-0.5f, 0.5f), Random::Float(-0.5f, 0.5f), 0} * width;
    SceneObject& coin = Instantiate(coinPrefab, *coinEffectHolder);
    coin.SetPosition(start);
    coin.SetLocalScale(coin.LocalScale() * kCoinScale);
    Animate(coin)
        .MoveTo(start + scatter, kPopSeconds)
        .MoveTo(target, kFlightSeconds, Ease::InCubic)
        .Destroy();
  }
}

REGISTER_COMPONENT(EarningCoinEffect);
