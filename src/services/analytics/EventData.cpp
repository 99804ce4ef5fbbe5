/*
 * Holds event parameters in the order they were first set and converts them for the services,
 * either with their types or all as text. Both conversions leave out missing values, and both go
 * through EventValue, which decides how a single value is written.
 */
#include "services/analytics/EventData.h"

#include <algorithm>

#include "engine/core/NumberText.h"

// A missing value gives an empty text, the same as an empty string does, so callers that must tell
// them apart ask IsMissing first.
std::string EventValue::Text() const {
  return std::visit(
      []<class T>(const T& value) {
        if constexpr (std::same_as<T, std::monostate>) {
          return std::string();
        } else if constexpr (std::same_as<T, std::string>) {
          return value;
        } else {
          return ToText(value);
        }
      },
      value_);
}

EventParameter::Value EventValue::Typed() const {
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return *whole;
  // Widened to double, so both floating types reach a service as one; what is not a number listed
  // here falls through to text.
  if (const auto* narrow = std::get_if<float>(&value_)) return double(*narrow);
  if (const auto* wide = std::get_if<double>(&value_)) return *wide;
  return Text();
}

void EventData::Set(std::string key, EventValue value) {
  // Any set value makes the data present, even a missing one.
  isAbsent_ = false;
  const auto known = std::ranges::find(entries_, key, &Entry::key);
  if (known != entries_.end()) {
    // Replaces in place: setting a, b and then a again leaves the order a, b with the new value
    // for a.
    known->value = std::move(value);
  } else {
    entries_.push_back({std::move(key), std::move(value)});
  }
}

void EventData::Append(const EventData& more) {
  // On a shared key the value from more wins. If more has no entries, Set is not called and absent
  // data stays absent.
  for (const Entry& entry : more.entries_) Set(entry.key, entry.value);
}

EventParameters EventData::TypedParameters() const {
  EventParameters parameters;
  for (const auto& [key, value] : entries_) {
    if (!value.IsMissing()) parameters.push_back({key, value.Typed()});
  }
  return parameters;
}

void EventData::WriteTextParameters(EventParameters& target) const {
  target.clear();
  for (const auto& [key, value] : entries_) {
    if (!value.IsMissing()) target.push_back({key, value.Text()});
  }
}
