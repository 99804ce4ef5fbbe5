// A value over time, given by keys. It holds its first and last values outside them.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/motion/Ease.h"

struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;  // of the way that leads to this key
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : keys(keys) {}

  /// 0 for a curve without keys.
  float At(float time) const;
  float StartTime() const { return keys.empty() ? 0 : keys.front().time; }
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

  /// In ascending time.
  std::vector<Key> keys;
};
