// The conditions that a song's stars can be tied to, and their table.
#pragma once

#include "framework/config/ConfigBase.h"

enum class StarConditionType { CompleteSong, MissLessThanX, SlashAtleastXTimes, GetAtLeastXCombo };

struct StarConditionData {
  int id = 0;
  /// The localization key of a text with a {0} for the amount.
  std::string desc;
  std::vector<float> amount;

  // Set by whoever shows the condition.
  float ActualAmount = 0, Progress = 0;
  bool IsCompleted = false;

  std::string LocalizedDescription() const;
  std::string LocalizedDescriptionWithProgress() const;

  /// An amount that is not a number fails the table.
  void Columns(TableRow& row);
};

class StarConditionCollection : public RUverevave::Config::ConfigBase<StarConditionData> {};
