// An action delayed by game time, as a routine for the caller to start.
#pragma once

#include <functional>

#include "engine/scene/Routine.h"

namespace RUverevave::Utilities {

inline Routine WaitAndDo(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace RUverevave::Utilities
