// The note pattern tables: a general one and one for each difficulty, all with the same columns.
#pragma once

#include "framework/config/ConfigBase.h"

struct PatternDataData {
  std::string ID, Line_1, Line_2, Line_3, Line_4, Line_5;

  void Columns(TableRow& row) { row(ID, Line_1, Line_2, Line_3, Line_4, Line_5); }
};
using PatternData_EasyData = PatternDataData;
using PatternData_MediumData = PatternDataData;
using PatternData_HardData = PatternDataData;

using PatternTable = RUverevave::Config::ConfigBase<PatternDataData, TableLineEnds::LineFeedOnly>;

// Types of their own, because the registry finds a table by its class.
class PatternDataCollection : public PatternTable {};
class PatternData_EasyCollection : public PatternTable {};
class PatternData_MediumCollection : public PatternTable {};
class PatternData_HardCollection : public PatternTable {};

struct Pattern {
  std::string id;
  std::vector<std::vector<std::string>> matrix;
};
