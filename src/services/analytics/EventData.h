// The parameters of an analytics event: `{{"song_name", name}, {"star", 3}}`, or `nullptr` for none at all.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/EnumName.h"
#include "sdk/analytics/EventParameter.h"

/// One parameter's value. Its type decides how the cloud service receives it: a 64-bit integer as an integer,
/// a float or double as a floating-point number, and everything else, `int` included, as text.
class EventValue {
 public:
  /// A missing value, which no service receives.
  EventValue() = default;
  EventValue(std::string text) : value_(std::move(text)) {}
  EventValue(std::string_view text) : value_(std::string(text)) {}
  EventValue(const char* text) : EventValue(text ? EventValue(std::string(text)) : EventValue()) {}
  EventValue(bool value) : value_(std::string(value ? "True" : "False")) {}
  EventValue(std::int32_t value) : value_(std::to_string(value)) {}
  EventValue(std::int64_t value) : value_(value) {}
  EventValue(float value) : value_(value) {}
  EventValue(double value) : value_(value) {}
  template <class Enum>
    requires std::is_enum_v<Enum>
  EventValue(Enum member) : value_(EnumName(member)) {}
  template <class T>
  EventValue(const std::optional<T>& value) : EventValue(value ? EventValue(*value) : EventValue()) {}

  bool IsMissing() const { return std::holds_alternative<std::monostate>(value_); }
  /// Empty for a missing value.
  std::string Text() const;
  EventParameter::Value Typed() const;

 private:
  std::variant<std::monostate, std::string, std::int64_t, float, double> value_;
};

/// Keeps the order in which the parameters were added.
class EventData {
 public:
  struct Entry {
    std::string key;
    EventValue value;
  };

  EventData() = default;
  EventData(std::nullptr_t) : isAbsent_(true) {}
  EventData(std::initializer_list<Entry> entries) : entries_(entries) {}

  /// Adds a parameter, or replaces the value of the one with that key.
  void Set(std::string key, EventValue value);
  void Append(const EventData& more);
  /// No parameter list at all, which is not the same as an empty one.
  bool IsAbsent() const { return isAbsent_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  // Both leave out the missing values.
  EventParameters TypedParameters() const;
  void WriteTextParameters(EventParameters& target) const;

 private:
  std::vector<Entry> entries_;
  bool isAbsent_ = false;
};
