/*
 * Forwards messages to the engine log while the switch is on; Assert is dropped, and Exception
 * counts as an error.
 */
#include "framework/utils/Development.h"

#include "engine/core/Log.h"

void Development::Log(std::string_view message, LogType kind) {
  if (!isActiveLog || kind == LogType::Assert) return;
  if (kind == LogType::Info) {
    ::Log::Info(message);
  } else if (kind == LogType::Warning) {
    ::Log::Warning(message);
  } else {
    ::Log::Error(message);
  }
}
