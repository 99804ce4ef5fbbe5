// What a stand-in was sent, as one line of JSON each in services/<name>.jsonl. A full file becomes
// <name>.1.jsonl, replacing the one before. Any thread may write.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/core/JsonValue.h"
#include "engine/core/TimeSource.h"
#include "sdk/analytics/EventParameter.h"

namespace spdlog::sinks {
class sink;
}

class EventJournal {
 public:
  static constexpr std::size_t kFileBytes = 1 << 20;

  explicit EventJournal(std::string_view name);
  static std::filesystem::path FileOf(std::string_view name);

  /// Puts the time in front of the members.
  Result<> Write(JsonValue::Object members);
  Result<> WriteEvent(const std::string& name, const EventParameters& parameters,
                      JsonValue::Object more = {});
  /// For calls that cannot report a failure: logs it.
  static void Report(const Result<>& written);

 private:
  const std::filesystem::path file_;
  const std::shared_ptr<TimeSource> clock_;
  std::mutex mutex_;
  std::shared_ptr<spdlog::sinks::sink> sink_;  // opened at first need
};
