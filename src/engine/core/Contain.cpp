/*
 * Rethrows the exception being handled to learn its type, so it must run inside a catch block.
 */
#include "engine/core/Contain.h"

#include <exception>

#include "engine/core/Log.h"

void ReportCurrentException() {
  try {
    throw;
  } catch (const std::exception& exception) {
    Log::Write(LogLevel::Exception, exception.what());
  } catch (...) {
    Log::Write(LogLevel::Exception, "Unknown exception");
  }
}
