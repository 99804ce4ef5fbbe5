/*
 * Writes JSON lines to a rotating file through an spdlog sink. WriteEvent describes the parameters
 * and hands over to Write, which adds the time, builds the line before it takes the lock, and
 * opens the sink if there is none. Failures come back as a Result, which Report can turn into a
 * log entry.
 */
#include "sdk/analytics/EventJournal.h"

#include <spdlog/sinks/rotating_file_sink.h>

#include "engine/core/CalendarText.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"

namespace {

constexpr std::size_t kOlderFiles = 1;
// In the order of the alternatives of EventParameter::Value, as the variant's index picks the
// name: an int64_t has index 1 and is called "integer". Change both together.
constexpr std::array kTypeNames{"text", "integer", "double"};

JsonValue Describe(const EventParameter& parameter) {
  JsonValue value = std::visit([](const auto& held) { return JsonValue(held); }, parameter.value);
  // Only the value is blanked. The name and type stay, so the journal still shows that the
  // parameter was sent.
  if (parameter.name == EventParameter::kAdNetworkKey) value = "";
  return JsonValue::Object{{"type", kTypeNames[parameter.value.index()]}, {"value", std::move(value)}};
}

}  // namespace

// The path and the clock are fetched once here, so Write, on whatever thread, need not ask Device
// or Time for them.
EventJournal::EventJournal(std::string_view name) : file_(FileOf(name)), clock_(Time::Source()) {}

std::filesystem::path EventJournal::FileOf(std::string_view name) {
  return Device::Current().ServicesFolder() / fmt::format("{}.jsonl", name);
}

Result<> EventJournal::Write(JsonValue::Object members) {
  members.insert(members.begin(), {"time", FormatTime(clock_->Calendar()) + "Z"});
  const std::string line = JsonValue(std::move(members)).Text();

  const std::scoped_lock lock(mutex_);
  try {
    if (!sink_) {
      // The _st sink does no locking of its own and relies on mutex_ being held.
      sink_ = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file_.string(), kFileBytes, kOlderFiles);
      // The bare message, since spdlog's usual prefix would make the line invalid JSON.
      sink_->set_pattern("%v");
    }
    sink_->log({"", spdlog::level::info, line});
    sink_->flush();
  } catch (const spdlog::spdlog_ex& failure) {
    // Without a sink, the next write tries to open the file afresh.
    sink_.reset();
    return Failure{failure.what()};
  }
  return {};
}

Result<> EventJournal::WriteEvent(const std::string& name, const EventParameters& parameters,
                                  JsonValue::Object more) {
  JsonValue::Object described;
  for (const EventParameter& parameter : parameters)
    described.push_back({parameter.name, Describe(parameter)});
  // With the time that Write puts in front, a line reads time, event, parameters, and then the
  // extra members.
  more.insert(more.begin(), {{"event", name}, {"parameters", std::move(described)}});
  return Write(std::move(more));
}

void EventJournal::Report(const Result<>& written) {
  if (!written) Log::Error("An event file cannot be written: {}", written.Error());
}
