// The log. Any thread may write; listeners hear every line on the main thread.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

enum class LogLevel { Info, Warning, Error, Exception };

namespace Log {

void Write(LogLevel level, std::string_view line);

// With one argument the text is written as it stands; with more it is a format.
inline void Info(std::string_view line) { Write(LogLevel::Info, line); }
inline void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
inline void Error(std::string_view line) { Write(LogLevel::Error, line); }

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Info(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
             const Rest&... rest) {
  Warning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Error(fmt::format(format, first, rest...));
}

Event<LogLevel, const std::string&>& OnLine();
/// Hands the lines that other threads wrote to the listeners. The engine calls it once a frame.
void DeliverPending();

/// While one lives, lines go to a rotating file and, if asked, to the terminal.
class Output {
 public:
  Output(const std::filesystem::path& file, bool toTerminal);
  Output(const Output&) = delete;
  ~Output();
};

}  // namespace Log
