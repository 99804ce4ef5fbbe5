/*
 * Keeps a JSON document as a tree of variants and converts it from and to text. Parsing sends the
 * events of nlohmann's parser to a builder that fills the tree in place, and writing walks the
 * tree recursively into one string. The read accessors answer a wrong type with a fallback or a
 * shared empty value, so lookups can be chained without checks. Set and Add turn the value into
 * the container they need, dropping what it held if it was of another kind.
 */
#include "engine/core/JsonValue.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <strings.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

// The double that prints as the float does: 0.1 rather than 0.10000000149.
double Widen(float value) {
  const std::string text = fmt::format("{}", value);
  double wide = value;
  std::from_chars(text.data(), text.data() + text.size(), wide);
  return wide;
}

std::string Quoted(const std::string& text) {
  // Without the replace handler, dump would throw on bytes that are not UTF-8.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string NumberText(double number) {
  if (!std::isfinite(number)) return "null";
  const std::string text = fmt::format("{}", number);
  // A whole double such as 3 prints as "3" and gets ".0", so that it parses back as a double and
  // not as an integer; 1e+20 has an exponent and stays.
  return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

}  // namespace

// Receives the parser's events.
class JsonValue::Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  bool null() override { return Put(nullptr); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(std::int64_t value) override { return Put(value); }
  bool number_unsigned(std::uint64_t value) override {
    // Up to 2^63 - 1 the number stays an exact integer; 9223372036854775808 is one too many and
    // becomes a double.
    return std::in_range<std::int64_t>(value) ? Put(value) : Put(double(value));
  }
  bool number_float(double value, const std::string&) override { return Put(value); }
  bool string(std::string& text) override { return Put(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Object()); }
  bool start_array(std::size_t) override { return Open(Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& key) override {
    // The member starts with a null value, which the next event fills through NextPlace. A
    // repeated key adds another member.
    std::get<Object>(open_.back()->value_).push_back({std::move(key), {}});
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
    error = fmt::format("Malformed JSON at byte {}", position);
    return false;
  }

  JsonValue root;
  std::string error;

 private:
  // Where the next value goes: the root, a new item of the innermost array, or the member that
  // key() has just added.
  JsonValue& NextPlace() {
    if (open_.empty()) return root;
    if (auto* items = std::get_if<Array>(&open_.back()->value_)) return items->emplace_back();
    return std::get<Object>(open_.back()->value_).back().value;
  }
  bool Put(JsonValue value) {
    NextPlace() = std::move(value);
    return true;
  }
  bool Open(JsonValue container) {
    // With 64 containers open the next one is refused, which also bounds how deep AppendText
    // recurses over a parsed document.
    if (open_.size() >= kMostDepth) {
      error = "The JSON is nested too deeply";
      return false;
    }
    // These pointers stay valid because only the innermost open container grows; the vectors that
    // hold the outer ones do not move until it is closed.
    open_.push_back(&(NextPlace() = std::move(container)));
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  std::vector<JsonValue*> open_;
};

JsonValue::JsonValue() = default;
JsonValue::JsonValue(std::nullptr_t) {}
JsonValue::JsonValue(bool value) : value_(value) {}
JsonValue::JsonValue(std::int64_t value) : value_(value) {}
JsonValue::JsonValue(float value) : value_(Widen(value)) {}
JsonValue::JsonValue(double value) : value_(value) {}
JsonValue::JsonValue(std::string text) : value_(std::move(text)) {}
JsonValue::JsonValue(std::string_view text) : value_(std::string(text)) {}
JsonValue::JsonValue(const char* text) : value_(std::string(text)) {}
JsonValue::JsonValue(Array items) : value_(std::move(items)) {}
JsonValue::JsonValue(Object members) : value_(std::move(members)) {}
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;

// The argument is a separate value by now, so a value can be assigned from one of its own
// descendants.
JsonValue& JsonValue::operator=(JsonValue other) noexcept {
  value_ = std::move(other.value_);
  return *this;
}

Result<JsonValue> JsonValue::Parse(std::string_view text) {
  Builder builder;
  if (!nlohmann::json::sax_parse(text, &builder)) return Failure{builder.error};
  return std::move(builder.root);
}

std::string JsonValue::Text(JsonLayout layout) const {
  std::string text;
  AppendText(text, layout, 0);
  return text;
}

void JsonValue::AppendText(std::string& out, JsonLayout layout, int depth) const {
  const bool indented = layout == JsonLayout::Indented;
  const auto breakLine = [&](int level) {
    if (indented) out.append("\n").append(2 * std::size_t(level), ' ');
  };
  if (IsArray() || IsObject()) {
    out += IsArray() ? '[' : '{';
    // One of the two is empty, whichever kind this is, so the sum is the size of the container.
    const std::size_t count = Items().size() + Members().size();
    for (std::size_t i = 0; i < count; ++i) {
      if (i > 0) out += ',';
      breakLine(depth + 1);
      if (IsObject()) out += Quoted(Members()[i].key) + (indented ? ": " : ":");
      (IsArray() ? Items()[i] : Members()[i].value).AppendText(out, layout, depth + 1);
    }
    if (count > 0) breakLine(depth);
    out += IsArray() ? ']' : '}';
  } else if (IsString()) {
    out += Quoted(std::get<std::string>(value_));
  } else if (Holds<std::int64_t>()) {
    out += std::to_string(AsInt64());
  } else if (Holds<double>()) {
    out += NumberText(AsDouble());
  } else {
    out += IsNull() ? "null" : AsBool() ? "true" : "false";
  }
}

std::optional<std::int64_t> JsonValue::WholeNumber() const {
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return *whole;
  const auto* number = std::get_if<double>(&value_);
  // 3.0 counts as 3, while 3.5 does not. The bound comes first because casting a double outside
  // the range of int64 is undefined; NaN fails it too.
  if (number && std::abs(*number) < 0x1p63 && *number == std::trunc(*number)) return std::int64_t(*number);
  return std::nullopt;
}

bool JsonValue::AsBool(bool fallback) const { return IsBool() ? std::get<bool>(value_) : fallback; }

int JsonValue::AsInt(int fallback) const {
  const auto whole = WholeNumber();
  return whole && std::in_range<int>(*whole) ? int(*whole) : fallback;
}

double JsonValue::AsDouble(double fallback) const {
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return double(*whole);
  return Holds<double>() ? std::get<double>(value_) : fallback;
}

std::string JsonValue::AsString(std::string_view fallback) const {
  return IsString() ? std::get<std::string>(value_) : std::string(fallback);
}

const JsonValue::Array& JsonValue::Items() const {
  static const Array kNone;
  return IsArray() ? std::get<Array>(value_) : kNone;
}

const JsonValue::Object& JsonValue::Members() const {
  static const Object kNone;
  return IsObject() ? std::get<Object>(value_) : kNone;
}

const JsonValue* JsonValue::Find(std::string_view key, JsonKeys keys) const {
  const Object& members = Members();
  // Searching from the back finds the last duplicate. With AnyCase an exact match has no
  // precedence: in {"id":1,"ID":2} the key "id" finds 2.
  const auto found = std::find_if(members.rbegin(), members.rend(), [&](const Member& member) {
    if (member.key == key) return true;
    return keys == JsonKeys::AnyCase && member.key.size() == key.size() &&
           strncasecmp(member.key.data(), key.data(), key.size()) == 0;
  });
  return found == members.rend() ? nullptr : &found->value;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
  static const JsonValue kNull;
  const JsonValue* member = Find(key);
  return member ? *member : kNull;
}

JsonValue& JsonValue::Set(std::string_view key, JsonValue value) {
  if (!IsObject()) value_ = Object();
  // Replaces the duplicate that Find reads, so the new value is what later lookups see.
  if (const JsonValue* member = Find(key)) {
    *const_cast<JsonValue*>(member) = std::move(value);
  } else {
    std::get<Object>(value_).push_back({std::string(key), std::move(value)});
  }
  return *this;
}

void JsonValue::Remove(std::string_view key) {
  if (!IsObject()) return;
  // All duplicates go, or an earlier one would come to light.
  std::erase_if(std::get<Object>(value_), [&](const Member& member) { return member.key == key; });
}

JsonValue& JsonValue::Add(JsonValue item) {
  if (!IsArray()) value_ = Array();
  std::get<Array>(value_).push_back(std::move(item));
  return *this;
}

// The order of members matters, and the integer 1 differs from the double 1.0 since they are
// different alternatives.
bool JsonValue::operator==(const JsonValue& other) const { return value_ == other.value_; }
