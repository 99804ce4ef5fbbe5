// A row of stars, lit at once or one after another.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class CoinExplore;

class StarGroup : public Component {
 public:
  std::vector<Ref<SceneObject>> listStarActive;
  /// One for each star.
  std::vector<Ref<CoinExplore>> coinExplore;

  void SetupStarActive(int starNum);
  Routine SetupStarActiveWithAnim(int starNum);
  Routine PlayAnimCoinExplore(int starNum);
};
