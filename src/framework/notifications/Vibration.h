// The vibrator behind one switch, which is on at every launch.
#pragma once

#include <cstdint>
#include <vector>

namespace RUverevave::Vibration {

void Vibrate();
void Vibrate(std::int64_t milliseconds);
/// Milliseconds of rest and of vibration in turn; repeated from the index `repeat` unless that is negative.
void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
inline void Vibrate15() { Vibrate(15); }
inline void Vibrate30() { Vibrate(30); }

// These two reach the device whatever the switch.
void Cancel();
bool HasVibrator();

bool IsEnable();
void SetEnable();
void SetDisable();

}  // namespace RUverevave::Vibration
