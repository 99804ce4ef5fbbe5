/*
 * Steers the game to a menu that responds, by up to 300 rounds of waiting, looking and acting.
 * Each round names what still blocks the menu: an obstacle calls for one random way out, while a
 * clear menu is put to the test by opening and leaving Songs. When the rounds run out, the last
 * obstacle goes into the failure.
 */
#include "playtest/WayHome.h"

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/core/JsonValue.h"
#include "engine/core/Time.h"
#include "engine/ui/UiProbe.h"
#include "framework/GUI.h"
#include "playtest/Dice.h"
#include "playtest/Fingers.h"
#include "playtest/Playtest.h"

namespace {

constexpr int kMostSteps = 300;
constexpr double kPauseSeconds = 0.25;
constexpr const char* kWaysOut[] = {"Home", "Close", "OK", "Cancel", "Pause", "Continue", "LOCAL"};
constexpr const char* kMenuButtons[] = {"Start", "Songs", "Animals", "Settings", "Discovery"};

void Pause(Playtest& playtest) {
  for (int frame = 0; frame < 2; ++frame) playtest.Frame(kPauseSeconds);
}

bool TryTap(Playtest& playtest, const char* button) {
  const auto point = ui_probe::TouchPoint(button);
  if (point) TapAt(playtest, {*point});
  return point.has_value();
}

/// Empty when the menu is up and nothing of a run, an ad or another screen is left over.
std::string WhatIsInTheWay(Playtest& playtest) {
  for (const char* button : kMenuButtons) {
    // A covered button has no touch point either, so this also catches something lying over the
    // menu.
    if (!ui_probe::TouchPoint(button)) return fmt::format("{} cannot be touched", button);
  }
  const JsonValue screens = playtest.Read("screens");
  for (const JsonValue& screen : screens.Items()) {
    if (screen != GUIName::GUI_UIMainMenuHandler && screen != GUIName::GUI_UITopBottomHandler)
      return fmt::format("screen {} is still shown", screen.AsInt());
  }
  if (!playtest.Read("segments").Items().empty() || playtest.Read("player") == "Started")
    return "a run goes on";
  if (Time::Scale() != 1) return "time is slowed";
  if (Audio::Current().IsPaused()) return "the sound is paused";
  return "";
}

// Songs has opened if Start can no longer be touched after the tap, and the back key must then
// restore a clear menu. Both are needed, or a menu that only looks right would pass.
bool MenuAnswers(Playtest& playtest) {
  TryTap(playtest, "Songs");
  const bool opened = !ui_probe::TouchPoint("Start");
  PressBackKey(playtest);
  Pause(playtest);
  return opened && WhatIsInTheWay(playtest).empty();
}

void TakeAStep(Playtest& playtest, Dice& dice) {
  if (!dice.OneIn(3)) {
    // The dice pass over buttons now and then; otherwise the first one within reach would be
    // tapped each time, even if it led round in a circle.
    for (const char* button : kWaysOut) {
      if (!dice.OneIn(4) && TryTap(playtest, button)) return;
    }
  }
  if (!ui_probe::TouchPoint("Start") || dice.OneIn(8)) PressBackKey(playtest);
}

}  // namespace

void GoToMenu(Playtest& playtest, Dice& dice) {
  std::string obstacle;
  for (int step = 0; step < kMostSteps; ++step) {
    Pause(playtest);
    obstacle = WhatIsInTheWay(playtest);
    if (!obstacle.empty()) {
      TakeAStep(playtest, dice);
    } else if (MenuAnswers(playtest)) {
      return;
    } else {
      // The obstacle is empty here, and the failure would otherwise give no reason.
      obstacle = "it does not answer";
    }
  }
  throw PlaytestFailure(fmt::format("the menu cannot be reached: {}: {}", obstacle, playtest.State().Text()));
}
