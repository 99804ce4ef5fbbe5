// A free-form JSON document. Reading never throws: what is missing or of another type reads as a fallback.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Result.h"

enum class JsonKeys { Exact, AnyCase };
enum class JsonLayout { Compact, Indented };

class JsonValue {
 public:
  struct Member;
  using Array = std::vector<JsonValue>;
  /// In the order of the document.
  using Object = std::vector<Member>;

  static constexpr int kMostDepth = 64;

  JsonValue();
  JsonValue(std::nullptr_t);
  JsonValue(bool value);
  JsonValue(std::int64_t value);
  template <std::integral T>
  JsonValue(T value) : JsonValue(std::int64_t(value)) {}
  JsonValue(float value);
  JsonValue(double value);
  JsonValue(std::string text);
  JsonValue(std::string_view text);
  JsonValue(const char* text);
  JsonValue(Array items);
  /// `JsonValue::Object{{"name", name}, {"score", 3}}`
  JsonValue(Object members);
  JsonValue(const JsonValue&);
  JsonValue(JsonValue&&) noexcept;
  JsonValue& operator=(JsonValue other) noexcept;
  ~JsonValue();

  static Result<JsonValue> Parse(std::string_view text);
  /// Bytes that are not UTF-8 become U+FFFD, and numbers that are not finite become null.
  std::string Text(JsonLayout layout = JsonLayout::Compact) const;

  bool IsNull() const { return Holds<std::monostate>(); }
  bool IsBool() const { return Holds<bool>(); }
  bool IsNumber() const { return Holds<std::int64_t>() || Holds<double>(); }
  bool IsString() const { return Holds<std::string>(); }
  bool IsArray() const { return Holds<Array>(); }
  bool IsObject() const { return Holds<Object>(); }

  /// Nothing unless this is a whole number that fits.
  std::optional<std::int64_t> WholeNumber() const;
  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  std::int64_t AsInt64(std::int64_t fallback = 0) const { return WholeNumber().value_or(fallback); }
  double AsDouble(double fallback = 0) const;
  std::string AsString(std::string_view fallback = "") const;
  const Array& Items() const;
  const Object& Members() const;

  /// Of members with the same key, the last counts.
  const JsonValue* Find(std::string_view key, JsonKeys keys = JsonKeys::Exact) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  /// Null when there is no such member.
  const JsonValue& operator[](std::string_view key) const;

  /// Adds or replaces a member, first making this an object if it is none.
  JsonValue& Set(std::string_view key, JsonValue value);
  void Remove(std::string_view key);
  /// Appends an item, first making this an array if it is none.
  JsonValue& Add(JsonValue item);

  bool operator==(const JsonValue& other) const;

 private:
  class Builder;

  template <class T>
  bool Holds() const {
    return std::holds_alternative<T>(value_);
  }
  void AppendText(std::string& out, JsonLayout layout, int depth) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

struct JsonValue::Member {
  std::string key;
  JsonValue value;

  bool operator==(const Member&) const = default;
};
