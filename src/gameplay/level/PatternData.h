// The waves of a note pattern, read from lines such as "12,2,red_red,A1_D4,0_12" below a header line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gameplay/level/LevelData.h"

class PatternData {
 public:
  std::vector<LevelData::ConfigData> configDatas;
  /// Set only by a parse that succeeds.
  int numberOfWaves = 0;
  /// Of the last parse that failed; never cleared.
  std::optional<std::string> error;

  /// Stops at the first faulty line, and keeps the waves before it.
  void SetConfigDatas(std::string_view rawData);
};
