// A device whose speed rates the same each time, to place it in a tier:  FixedScore::Install(130);
#pragma once

#include "sdk/Sdk.h"
#include "sdk/device/HardwareScore.h"

struct FixedScore final : HardwareScore {
  static FixedScore& Install(float score) { return Sdk::Install<HardwareScore, FixedScore>(score); }

  explicit FixedScore(float score) : score(score) {}
  float Compute() override { return score; }

  float score;
};
