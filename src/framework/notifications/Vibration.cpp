/*
 * Sends pulses and patterns to the device's vibrator if the switch is on at the time of the call.
 * Turning the switch off does not end a vibration that is already running; that takes Cancel. The
 * switch is kept as per-run state and is not saved here.
 */
#include "framework/notifications/Vibration.h"

#include "sdk/Sdk.h"
#include "sdk/device/Vibrator.h"

namespace RUverevave::Vibration {
namespace {

constexpr std::int64_t kDefaultMilliseconds = 400;

struct Switch {
  bool enable = true;
};

}  // namespace

void Vibrate() { Vibrate(kDefaultMilliseconds); }

void Vibrate(std::int64_t milliseconds) {
  if (IsEnable()) Sdk::Get<Vibrator>().Pulse(milliseconds);
}

void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
  if (IsEnable()) Sdk::Get<Vibrator>().Play(pattern, repeat);
}

void Cancel() { Sdk::Get<Vibrator>().Cancel(); }
bool HasVibrator() { return Sdk::Get<Vibrator>().IsPresent(); }

bool IsEnable() { return PerRun<Switch>().enable; }
void SetEnable() { PerRun<Switch>().enable = true; }
void SetDisable() { PerRun<Switch>().enable = false; }

}  // namespace RUverevave::Vibration
