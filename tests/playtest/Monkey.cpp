/*
 * Plays the game with random input and checks its state after each action. Act draws a habit by
 * weight, which may tap, drag, type or let time pass; Check then reads the state fields and throws
 * if a balance is negative or a run has been covered for too long. Now and then, and after the
 * last action, the game is led back to the menu. ChooseButton counts the presses, and those counts
 * steer its later choices.
 */
#include "playtest/Monkey.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiProbe.h"
#include "framework/GUI.h"
#include "playtest/Fingers.h"
#include "playtest/Playtest.h"
#include "playtest/WayHome.h"

namespace {

constexpr int kActionsPerWayHome = 150;
/// Seconds; enough for a screen to fade.
constexpr double kLongestCover = 1;

bool CoversTheField(const JsonValue& screen) {
  return screen != GUIName::GUI_UIMainGameHandler && screen != GUIName::GUI_UIToastHandler;
}

}  // namespace

void Monkey::Play(long actions) {
  for (long action = 1; action <= actions; ++action) {
    try {
      Act();
      Check();
      if (action == actions || dice_.OneIn(kActionsPerWayHome)) GoToMenu(playtest_, dice_);
    } catch (const PlaytestFailure& failure) {
      // Adds the number of the action, so that the message tells how far the monkey got. The first
      // failure ends the whole play.
      throw PlaytestFailure(fmt::format("action {}: {}", action, failure.what()));
    }
  }
}

JsonValue Monkey::Visits() const {
  return JsonValue::Object{{"screens", ToJsonValue(screenVisits_)}, {"buttons", ToJsonValue(presses_)}};
}

void Monkey::Act() {
  struct Habit {
    int perThousand;
    void (Monkey::*act)();
  };
  static constexpr Habit kHabits[] = {
      {450, &Monkey::TapButton},  {40, &Monkey::TapTwice},       {40, &Monkey::TapTwoButtons},
      {50, &Monkey::TapAnywhere}, {100, &Monkey::Drag},          {50, &Monkey::PressBack},
      {30, &Monkey::Type},        {20, &Monkey::LeaveAndReturn}, {160, &Monkey::Wait},
      {50, &Monkey::Linger},      {8, &Monkey::PlayWell},        {2, &Monkey::Look}};
  // Or nearly every run would be paused and left before its first note.
  if (playtest_.Read("player") == "Started" && dice_.OneIn(2)) return dice_.OneIn(8) ? PlayWell() : Linger();

  // The weights add up to 1000, so each draw from 0 to 999 finds a habit; whoever changes one must
  // make up for it in another. A draw of 500 falls to 50, then to 10, then to -30, and so picks
  // TapTwoButtons.
  int draw = dice_.Below(1000);
  for (const Habit& habit : kHabits) {
    if ((draw -= habit.perThousand) < 0) return (this->*habit.act)();
  }
}

void Monkey::Check() {
  for (const char* balance : {"coins", "diamonds"}) {
    if (playtest_.Read(balance).AsInt() < 0)
      throw PlaytestFailure(fmt::format("the {} are negative", balance));
  }
  const JsonValue screens = playtest_.Read("screens");
  // All screens shown at this moment are counted, so one action can add to several of them.
  for (const JsonValue& screen : screens.Items()) ++screenVisits_[screen.Text()];

  // Ads and the sign-in sheet have no screen number, but they have a way out.
  const bool isPlayedBlind = playtest_.Read("player") == "Started" &&
                             (std::ranges::any_of(screens.Items(), CoversTheField) ||
                              ui_probe::TouchPoint("Close") || ui_probe::TouchPoint("Cancel"));
  // Being covered for a moment is allowed. The first covered check notes the time, an uncovered
  // one clears it, and only cover that lasts longer than the limit is a failure.
  if (!isPlayedBlind) {
    coveredSince_.reset();
  } else if (!coveredSince_) {
    coveredSince_ = Time::RealNow();
  } else if (Time::RealNow() - *coveredSince_ > kLongestCover) {
    throw PlaytestFailure("a run goes on behind another screen: " + playtest_.State().Text());
  }
}

Vec2 Monkey::Anywhere() {
  const glm::ivec2 screen = Device::Current().screenSize;
  return {dice_.Below(screen.x), dice_.Below(screen.y)};
}

// The less a button has been pressed, the likelier it is: that leads past the ways out and into the corners.
std::optional<Vec2> Monkey::ChooseButton() {
  std::multimap<int, const SceneObject*> byTurn;
  for (const SceneObject* button : ui_probe::VisibleButtons()) {
    const auto pressed = presses_.find(button->name);
    // The lowest turn goes first. A fresh button draws from 0 to 9, one with 90 presses from 0 to
    // 99, so it seldom comes before the fresh ones but still can. Buttons that draw the same turn
    // are all kept, which is why this is a multimap.
    byTurn.emplace(dice_.Below(10 + (pressed == presses_.end() ? 0 : pressed->second)), button);
  }
  for (const auto& [turn, button] : byTurn) {
    if (const auto point = ui_probe::TouchPoint(*button)) {
      // Only the button that is returned is counted. Those without a point to touch are passed
      // over, and the next in turn is tried.
      ++presses_[button->name];
      Log::Info("The monkey taps {}", button->name);
      return point;
    }
  }
  return std::nullopt;
}

void Monkey::TapButton() {
  const auto button = ChooseButton();
  if (!button) return Wait();
  TapAt(playtest_, {*button});
  if (dice_.OneIn(2)) playtest_.Frame(0.3);
}

void Monkey::TapTwice() {
  const auto button = ChooseButton();
  // The button is chosen once, so the second tap lands on the same point even if the first has
  // opened something over it.
  for (int tap = 0; button && tap < 2; ++tap) TapAt(playtest_, {*button});
}

void Monkey::TapTwoButtons() {
  // The first choice is already counted when the second is made. Both may still fall on the same
  // button.
  const auto first = ChooseButton(), second = ChooseButton();
  if (first && second) TapAt(playtest_, {*first, *second});
}

void Monkey::TapAnywhere() { TapAt(playtest_, {Anywhere()}); }

void Monkey::Drag() {
  const Vec2 from = Anywhere(), to = Anywhere();
  const int frames = 1 + dice_.Below(6);
  Input::Current().FingerDown(from);
  playtest_.Frame();
  for (int frame = 1; frame <= frames; ++frame) {
    // The share ends at exactly 1, so the last move reaches the goal: four frames give 0.25, 0.5,
    // 0.75 and 1.
    Input::Current().FingerMove(Lerp(from, to, float(frame) / float(frames)));
    playtest_.Frame();
  }
  Input::Current().FingerUp();
  playtest_.Frame();
}

void Monkey::PressBack() {
  Log::Info("The monkey presses the back key");
  PressBackKey(playtest_);
}

void Monkey::Type() {
  static constexpr const char* kTexts[] = {"a", "on", " ", "Ж", "猫", "<color=red>", "{0}", "../", "'\""};
  static constexpr Key kKeys[] = {Key::Backspace, Key::Enter};
  Input::Current().Type(dice_.Pick(kTexts));
  if (dice_.OneIn(3)) Input::Current().Press(dice_.Pick(kKeys));
  playtest_.Frame();
}

// Now and then for a day, or with the device's date set back.
void Monkey::LeaveAndReturn() {
  static constexpr int kHoursAway[] = {0, 0, 0, 0, 0, 1, 25, -30};
  Log::Info("The monkey leaves and returns");
  // Goes through the script commands, each of which runs a frame, so the game sees the pause, the
  // new date and the return one after another. Five of the eight entries leave the date as it is.
  playtest_.Run(fmt::format("pause\ncalendar {}\nresume", dice_.Pick(kHoursAway)));
}

// In few long frames, which is both quick and hard on the game.
void Monkey::Wait() {
  // One to eight frames of 0.02 to 0.5 seconds each, thus 4 seconds at the most.
  for (int frames = 1 + dice_.Below(8); frames > 0; --frames) playtest_.Frame(0.02 * (1 + dice_.Below(25)));
}

// Long enough for a video to end or a note to be missed.
void Monkey::Linger() {
  // Up to 19 frames, which is 9.5 seconds; a draw of 0 runs none.
  for (int frames = dice_.Below(20); frames > 0; --frames) playtest_.Frame(0.5);
}

// Without this no run would earn anything.
void Monkey::PlayWell() {
  constexpr double kFrameSeconds = 0.05;
  playtest_.Run("follow on");
  // At most 599 frames, just under 30 seconds. It stops early when the run is over or paused,
  // since following does nothing then.
  for (int frames = dice_.Below(600); frames > 0 && playtest_.Read("player") == "Started"; --frames) {
    playtest_.Frame(kFrameSeconds);
  }
  // Lifts the finger, which is the same one that Drag uses. The frame after it shows the game the
  // release before the next action.
  playtest_.Run("follow off");
  playtest_.Frame();
}

void Monkey::Look() {
  if (const auto drawn = Renderer::Current().Draw(); !drawn) throw PlaytestFailure(drawn.Error());
}
