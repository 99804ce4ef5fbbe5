// Five coins that pop out around one point and then fly into the coin counter.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class EarningCoinEffect : public Component {
 public:
  Template coinPrefab;
  Ref<SceneObject> startingUnit, coinEffectHolder, targetUnit;
  /// The side of the square over which the coins scatter, in the holder's units.
  float scatterWidth = 1;

  void Show();
};
