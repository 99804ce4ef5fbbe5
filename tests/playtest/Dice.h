// Chance that is apart from the game's own, so that using it changes nothing in the game.
#pragma once

#include <iterator>
#include <random>

#include "engine/core/Random.h"

class Dice {
 public:
  int Below(std::size_t limit) { return int(bits_() % limit); }
  bool OneIn(int count) { return Below(count) == 0; }
  template <class List>
  const auto& Pick(const List& list) {
    return list[Below(std::size(list))];
  }

 private:
  std::mt19937_64 bits_{Random::Bits()};
};
