// The hook for a burst of coins behind a star. It shows nothing.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class CoinExplore : public Component {
 public:
  Ref<SceneObject> coinPrefab, target;
  std::vector<Ref<SceneObject>> coins;
  int totalCoin = 0;

  void CreatCoins() {}
  void PlayEffectCoin() {}
};
