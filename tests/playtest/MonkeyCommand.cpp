// monkey: a player without a plan.

#include <random>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/device/Input.h"
#include "engine/ui/UiProbe.h"
#include "playtest/Commands.h"

namespace {

class Monkey {
 public:
  explicit Monkey(Playtest& playtest) : playtest_(playtest), chance_(Random::Bits()) {}

  void Act() {
    struct Habit {
      int percent;
      void (Monkey::*act)();
    };
    static constexpr Habit kHabits[] = {
        {50, &Monkey::TapButton}, {8, &Monkey::TapAnywhere},    {12, &Monkey::Drag}, {8, &Monkey::PressBack},
        {2, &Monkey::Type},       {2, &Monkey::LeaveAndReturn}, {18, &Monkey::Wait}};
    int draw = Below(100);
    for (const Habit& habit : kHabits) {
      if ((draw -= habit.percent) < 0) return (this->*habit.act)();
    }
  }

 private:
  int Below(std::size_t limit) { return int(chance_() % limit); }
  Vec2 Anywhere() { return {Below(Device::Current().screenSize.x), Below(Device::Current().screenSize.y)}; }

  void Stroke(Vec2 from, Vec2 to, int frames) {
    Input::Current().FingerDown(from);
    playtest_.Frame();
    for (int frame = 1; frame <= frames; ++frame) {
      Input::Current().FingerMove(Lerp(from, to, float(frame) / float(frames)));
      playtest_.Frame();
    }
    Input::Current().FingerUp();
    playtest_.Frame();
  }

  void TapButton() {
    auto buttons = ui_probe::VisibleButtons();
    std::ranges::shuffle(buttons, chance_);
    for (const SceneObject* button : buttons) {
      if (const auto point = ui_probe::TouchPoint(*button)) return Stroke(*point, *point, 0);
    }
    Wait();
  }

  void TapAnywhere() {
    const Vec2 point = Anywhere();
    Stroke(point, point, 0);
  }

  void Drag() {
    const Vec2 from = Anywhere();
    const Vec2 to = Anywhere();
    Stroke(from, to, 1 + Below(6));
  }

  void PressBack() {
    Input::Current().Press(Key::Back);
    playtest_.Frame();
  }

  void Type() {
    static constexpr const char* kTexts[] = {"a", "on", " ", "Ж", "猫", "<color=red>", "{0}", "../"};
    Input::Current().Type(kTexts[Below(std::size(kTexts))]);
    playtest_.Frame();
  }

  void LeaveAndReturn() {
    for (const bool paused : {true, false}) {
      Engine::Current().SetPaused(paused);
      playtest_.Frame();
    }
  }

  // In few long frames, which is both quick and hard on the game.
  void Wait() {
    for (int frames = 1 + Below(8); frames > 0; --frames) playtest_.Frame(0.02 * (1 + Below(25)));
  }

  Playtest& playtest_;
  std::mt19937_64 chance_;
};

}  // namespace

void AddMonkeyCommand(Playtest& playtest) {
  playtest.AddCommand("monkey", [&](const Arguments& arguments) {
    Monkey monkey(playtest);
    for (auto actions = std::llround(arguments.Number(0)); actions > 0; --actions) monkey.Act();
  });
}
