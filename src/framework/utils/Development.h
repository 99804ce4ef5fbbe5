// The switchable log of the outside services. The start-up manager sets the switch from the build settings.
#pragma once

#include <atomic>
#include <string_view>

enum class LogType { Error, Assert, Warning, Info, Exception };

struct Development {
  static inline std::atomic<bool> isActiveLog = true;

  static void Log(std::string_view message, LogType kind = LogType::Info);
  static void SetActiveLog(bool active) { isActiveLog = active; }
};
