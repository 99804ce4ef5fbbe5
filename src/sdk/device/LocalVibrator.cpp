// Vibrates a connected game controller in place of a phone.
#include "engine/device/Rumble.h"
#include "engine/scene/Scene.h"
#include "sdk/device/Vibrator.h"

namespace {

class LocalVibrator final : public Vibrator {
 public:
  bool IsPresent() override { return rumble_.IsPresent(); }

  void Play(const std::vector<std::int64_t>& pattern, int repeat) override {
    if (!IsPresent()) return;
    // Ends the pattern still playing, so that two routines never drive the motor at once.
    Cancel();
    if (!player_) {
      player_ = Scene::Current().AddObject("Vibrator").Add<Component>();
      // Lets a pattern play on while scenes change.
      player_->Object().KeepAcrossScenes();
    }
    playing_ = player_->StartRoutine(PlayPattern(pattern, repeat));
  }

  void Cancel() override {
    // The routine stops first, so it cannot start the rumble again after that was stopped.
    playing_.Stop();
    rumble_.Stop();
  }

 private:
  Routine PlayPattern(std::vector<std::int64_t> pattern, int repeat) {
    for (std::size_t i = 0; i < pattern.size();) {
      const double seconds = double(pattern[i]) / 1000;
      // Odd indexes vibrate: {0, 200} rests for 0 ms, then rumbles for 0.2 s.
      if (i % 2 == 1) rumble_.Start(seconds);
      // Only a leading rest of zero is not waited for, so a pulse begins at once. Each repeated
      // round still passes a wait, even if all its times are zero.
      if (i > 0 || seconds > 0 || pattern.size() == 1) co_await RealSeconds(seconds);
      // An index at or past the pattern's end finishes the loop.
      if (++i == pattern.size() && repeat >= 0) i = std::size_t(repeat);
    }
  }

  Rumble rumble_;
  Ref<Component> player_;
  RoutineHandle playing_;
};

}  // namespace

std::unique_ptr<Vibrator> Vibrator::MakeLocal() { return std::make_unique<LocalVibrator>(); }
