// The opponent table: when, and by how much, automatic play changes the weights of its grades.
#pragma once

#include "framework/config/ConfigBase.h"

struct AIParamData {
  /// "Update_Lower", "Update_Higher" or "Update_Equal" compare the scores; any other text always applies.
  std::string Condition;
  // In seconds of play.
  int StartUpdateTime = 0, EndUpdateTime = 0;
  float UpdateInterval = 0;
  float PerfectRate = 0, AmazingRate = 0, ItsOKRate = 0, OhNoRate = 0, ReactionTime = 0, ReactionRange = 0;

  void Columns(TableRow& row) {
    row(Condition, StartUpdateTime, EndUpdateTime, UpdateInterval, PerfectRate, AmazingRate, ItsOKRate,
        OhNoRate, ReactionTime, ReactionRange);
  }
};

class AIParamCollection : public RUverevave::Config::ConfigBase<AIParamData> {};
