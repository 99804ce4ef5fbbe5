/*
 * Sends each line to the current output, if there is one, and, within the limit of the queue, to
 * the listeners. A line from the main thread is raised at once; lines from other threads wait in
 * the queue until DeliverPending. One mutex guards the logger and the queue and is released before
 * listeners run, so they may log themselves.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <thread>

namespace {

constexpr std::size_t kFileBytes = 1 << 20;
constexpr std::size_t kOlderFiles = 2;
// Beyond this many waiting lines, further ones reach the output but not the listeners.
constexpr std::size_t kMostPending = 1000;
constexpr std::string_view kHexDigits = "0123456789abcdef";

struct Line {
  LogLevel level;
  std::string text;
};

// Set during static initialization, so the thread that starts the program counts as the main one.
const std::thread::id mainThread = std::this_thread::get_id();
std::mutex mutex;
std::unique_ptr<spdlog::logger> logger;
std::vector<Line> pending;
// Not guarded by the mutex, so Deliver belongs to the main thread alone.
bool delivering = false;

// Text from outside must not forge lines or steer a terminal.
std::string EscapeControls(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const auto next = static_cast<unsigned char>(i + 1 < text.size() ? text[i + 1] : 0);
    if (byte == '\n') {
      escaped += "\\n";
    } else if (byte < 0x20 || byte == 0x7f) {
      escaped += {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0xf]};
    } else if (byte == 0xc2 && next >= 0x80 && next < 0xa0) {
      escaped += fmt::format("\\u{:04x}", next);
      ++i;
    } else {
      escaped += text[i];
    }
  }
  return escaped;
}

spdlog::level::level_enum FileLevel(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    case LogLevel::Exception: break;
  }
  return spdlog::level::critical;
}

void Deliver(const Line& line) {
  if (delivering) return;  // what a listener logs must not come back to it
  delivering = true;
  Log::OnLine().Raise(line.level, line.text);
  delivering = false;
}

}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view line) {
  const bool onMainThread = std::this_thread::get_id() == mainThread;
  {
    const std::lock_guard lock(mutex);
    // The sinks are the single-threaded kind and rely on this lock. Only the output gets escaped
    // text; listeners get the line as it came.
    if (logger) logger->log(FileLevel(level), spdlog::string_view_t(EscapeControls(line)));
    if (!onMainThread && pending.size() < kMostPending) pending.push_back({level, std::string(line)});
  }
  if (onMainThread) Deliver({level, std::string(line)});
}

Event<LogLevel, const std::string&>& OnLine() {
  static Event<LogLevel, const std::string&> event;
  return event;
}

void DeliverPending() {
  std::vector<Line> lines;
  {
    const std::lock_guard lock(mutex);
    lines.swap(pending);
  }
  for (const Line& line : lines) Deliver(line);
}

Output::Output(const std::filesystem::path& file, bool toTerminal) {
  auto opened = std::make_unique<spdlog::logger>("game");
  try {
    opened->sinks().push_back(
        std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kFileBytes, kOlderFiles));
  } catch (const spdlog::spdlog_ex& failure) {
    fmt::print(stderr, "The log cannot be written: {}\n", failure.what());
  }
  if (toTerminal) opened->sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
  opened->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
  // Info is the lowest level that FileLevel gives, so every line is flushed at once and is not
  // lost in a crash.
  opened->flush_on(spdlog::level::info);

  const std::lock_guard lock(mutex);
  logger = std::move(opened);
}

Output::~Output() {
  const std::lock_guard lock(mutex);
  logger.reset();
  pending.clear();
}

}  // namespace Log
