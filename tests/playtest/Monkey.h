// A player without a plan, who checks that the game stays sound whatever is done to it.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "playtest/Dice.h"

class JsonValue;
class Playtest;

class Monkey {
 public:
  explicit Monkey(Playtest& playtest) : playtest_(playtest) {}

  /// Ends on the menu. Throws PlaytestFailure at a negative balance, an exception, a run that goes on behind
  /// another screen, or a place from which the menu cannot be reached.
  void Play(long actions);
  /// How many actions ended on each screen, and how often each button was pressed.
  JsonValue Visits() const;

 private:
  void Act();
  void Check();
  Vec2 Anywhere();
  std::optional<Vec2> ChooseButton();

  void TapButton();
  void TapTwice();
  void TapTwoButtons();
  void TapAnywhere();
  void Drag();
  void PressBack();
  void Type();
  void LeaveAndReturn();
  void Wait();
  void Linger();
  void PlayWell();
  void Look();

  Playtest& playtest_;
  Dice dice_;
  std::optional<double> coveredSince_;
  std::map<std::string, int> screenVisits_, presses_;
};
