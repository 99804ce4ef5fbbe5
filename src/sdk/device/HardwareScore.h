// Rates the device's speed: about 100 for a weak phone, 300 for a fast one.
#pragma once

#include <memory>

class HardwareScore {
 public:
  static std::unique_ptr<HardwareScore> MakeLocal();
  virtual ~HardwareScore() = default;

  virtual float Compute() = 0;
};
