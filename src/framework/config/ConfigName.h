// The ids of the tables: their positions in the registry.
#pragma once

struct ConfigName {
  static constexpr int CONFIG_SongData = 0;
  static constexpr int CONFIG_PatternData_Easy = 1;
  static constexpr int CONFIG_PatternData_Medium = 2;
  static constexpr int CONFIG_PatternData_Hard = 3;
  static constexpr int CONFIG_Shop = 4;
  static constexpr int CONFIG_LocalizeData = 5;
  /// Tables that are fetched by their class alone stand from here on.
  static constexpr int kFirstWithoutId = 6;
};
