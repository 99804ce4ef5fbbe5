/*
 * Reads back the analytics events and user properties that the game wrote to its journals, one
 * JSON object per line. LinesWith picks the lines that have a given key, All turns them into
 * SentEvent values, and Named, Names and Summaries build on All. Nothing is cached: each call
 * reads the file again and sees what has been written by then.
 */
#include "support/game/SentEvents.h"

#include <algorithm>
#include <fstream>

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "sdk/analytics/EventJournal.h"
#include "services/remoteconfig/CloudServicesManager.h"

namespace {

// A journal that cannot be opened gives an empty list, as does one without such lines. A line that
// is not JSON is not tolerated.
std::vector<JsonValue> LinesWith(std::string_view key, std::string_view journal) {
  std::vector<JsonValue> lines;
  std::ifstream file(EventJournal::FileOf(journal));
  for (std::string text; std::getline(file, text);) {
    const JsonValue line = *JsonValue::Parse(text);
    if (line.Has(key)) lines.push_back(line);
  }
  return lines;
}

// Restores the type that the journal noted beside the value; whatever is neither "integer" nor
// "double" is read as a string.
EventParameter::Value ValueOf(const JsonValue& described) {
  const std::string type = described["type"].AsString();
  if (type == "integer") return described["value"].AsInt64();
  if (type == "double") return described["value"].AsDouble();
  return described["value"].AsString();
}

std::string TextOf(const EventParameter::Value& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return ToText(*whole);
  if (const auto* number = std::get_if<double>(&value)) return FormatNumber(*number, "0.0#####");
  return std::get<std::string>(value);
}

}  // namespace

// An absent parameter gives the same empty text as one whose value is empty.
std::string SentEvent::Text(std::string_view parameter) const {
  const auto found = std::ranges::find(parameters, parameter, &EventParameter::name);
  return found != parameters.end() ? TextOf(found->value) : "";
}

std::string SentEvent::Summary() const {
  std::vector<std::string> parts;
  for (const auto& [key, value] : parameters) {
    // Quotes tell the string "3" from the number 3, as in start(level=3, mode="easy").
    const char* quote = std::holds_alternative<std::string>(value) ? "\"" : "";
    parts.push_back(key + "=" + quote + TextOf(value) + quote);
  }
  return name + "(" + Strings::Join(parts, ", ") + ")";
}

namespace SentEvents {

void StartCloud() {
  CloudServicesManager& cloud = *CloudServicesManager::Instance();
  // Set before the module is enabled, so that it is already in place when EnableAnalyticModule
  // runs.
  cloud.enableCloudAnalytic = true;
  cloud.EnableAnalyticModule();
}

std::vector<SentEvent> All(std::string_view journal) {
  std::vector<SentEvent> events;
  for (const JsonValue& line : LinesWith("event", journal)) {
    // The reference stays valid because nothing is added to `events` until this one's parameters
    // are filled.
    SentEvent& event = events.emplace_back(SentEvent{.name = line["event"].AsString()});
    for (const auto& [key, value] : line["parameters"].Members())
      event.parameters.push_back({key, ValueOf(value)});
  }
  return events;
}

std::vector<SentEvent> Named(std::string_view name, std::string_view journal) {
  std::vector<SentEvent> events = All(journal);
  // Keeps exact matches only, in the order in which they were sent.
  std::erase_if(events, [&](const SentEvent& event) { return event.name != name; });
  return events;
}

std::vector<std::string> Names(std::string_view journal) {
  std::vector<std::string> names;
  for (const SentEvent& event : All(journal)) names.push_back(event.name);
  return names;
}

std::vector<std::string> Summaries(std::string_view journal) {
  std::vector<std::string> summaries;
  for (const SentEvent& event : All(journal)) summaries.push_back(event.Summary());
  return summaries;
}

std::map<std::string, std::string> UserProperties() {
  std::map<std::string, std::string> properties;
  for (const JsonValue& line : LinesWith("property", CloudAnalytics::kJournal)) {
    // Later lines overwrite earlier ones, so a property set twice shows its last value.
    properties[line["property"].AsString()] = line["value"].AsString();
  }
  return properties;
}

}  // namespace SentEvents
