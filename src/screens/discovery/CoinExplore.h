// The hook for a burst of coins behind a star. It draws nothing; a scene may listen for the burst.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class CoinExplore : public Component {
 public:
  Ref<SceneObject> coinPrefab, target;
  std::vector<Ref<SceneObject>> coins;
  int totalCoin = 0;
  Event<> onPlayEffectCoin;

  void CreatCoins() {}
  void PlayEffectCoin() { onPlayEffectCoin.Raise(); }
};
