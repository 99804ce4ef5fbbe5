// A row of stars that lights up as far as the one that was clicked.
#pragma once

#include <vector>

#include "engine/ui/Image.h"

class RatingStarGroup : public Component {
 public:
  /// The lowest first.
  std::vector<Ref<SceneObject>> activeStars;
  /// The index of the star clicked last. Without a click the rating counts as high.
  int currentStarNum = 5;

  void OnStarClicked(int number) {
    for (int i = 0; i < std::ssize(activeStars); ++i) activeStars[i]->Get<Image>()->SetEnabled(i <= number);
    currentStarNum = number;
  }
};
