// JSON for plain records. A record lists its fields once, for reading and writing alike:
//
//   void Fields(JsonFields& f) { f("name", name); f("scores", scores); }
//
// A field is a bool, number, enumeration, string, Vec2, Vec3, Color, JsonValue or record, or a vector,
// optional, shared pointer or string-keyed map of those. A member that is missing, of the wrong type or out
// of range leaves its field as it was.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/JsonValue.h"
#include "engine/core/Math.h"

template <class T>
JsonValue ToJsonValue(const T& value);
/// False, with `target` untouched, when the value is not of its kind.
template <class T>
bool ReadJsonValue(const JsonValue& json, T& target, JsonKeys keys = JsonKeys::Exact);

class JsonFields {
 public:
  explicit JsonFields(JsonValue::Object& written) : written_(&written) {}
  JsonFields(const JsonValue& read, JsonKeys keys) : read_(&read), keys_(keys) {}

  bool IsReading() const { return read_ != nullptr; }

  template <class T>
  void operator()(std::string_view key, T& field) {
    if (written_) {
      written_->push_back({std::string(key), ToJsonValue(field)});
    } else if (const JsonValue* member = read_->Find(key, keys_)) {
      ReadJsonValue(*member, field, keys_);
    }
  }

 private:
  JsonValue::Object* written_ = nullptr;
  const JsonValue* read_ = nullptr;
  JsonKeys keys_ = JsonKeys::Exact;
};

namespace json_detail {

template <class T>
concept Record = requires(T& record, JsonFields& fields) { record.Fields(fields); };
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;

JsonValue Write(Vec2 value);
JsonValue Write(Vec3 value);
JsonValue Write(Color value);
inline JsonValue Write(JsonValue value) { return value; }

bool Read(const JsonValue& json, bool& target);
bool Read(const JsonValue& json, float& target);
bool Read(const JsonValue& json, double& target);
bool Read(const JsonValue& json, std::string& target);
/// From {"x": 1, "y": 2} or [1, 2].
bool Read(const JsonValue& json, Vec2& target);
bool Read(const JsonValue& json, Vec3& target);
bool Read(const JsonValue& json, Color& target);
bool Read(const JsonValue& json, JsonValue& target);

template <std::integral T>
bool Read(const JsonValue& json, T& target) {
  const auto whole = json.WholeNumber();
  if (!whole || !std::in_range<T>(*whole)) return false;
  target = T(*whole);
  return true;
}

/// Hands a settings file to `read`, and logs what is wrong with it.
void ReadSettings(std::string_view resourcePath, const std::function<bool(const JsonValue&)>& read);

}  // namespace json_detail

template <class T>
JsonValue ToJsonValue(const T& value) {
  using namespace json_detail;
  if constexpr (Record<T>) {
    JsonValue::Object members;
    JsonFields fields(members);
    const_cast<T&>(value).Fields(fields);  // writing only looks at the fields
    return members;
  } else if constexpr (Map<T>) {
    JsonValue::Object members;
    for (const auto& [key, item] : value) members.push_back({key, ToJsonValue(item)});
    return members;
  } else if constexpr (List<T>) {
    JsonValue::Array items;
    for (const auto& item : value) items.push_back(ToJsonValue<typename T::value_type>(item));
    return items;
  } else if constexpr (Optional<T> || Shared<T>) {
    return value ? ToJsonValue(*value) : JsonValue();
  } else if constexpr (std::is_enum_v<T>) {
    return std::int64_t(value);
  } else {
    return Write(value);
  }
}

template <class T>
bool ReadJsonValue(const JsonValue& json, T& target, [[maybe_unused]] JsonKeys keys) {
  using namespace json_detail;
  if constexpr (Record<T>) {
    if (!json.IsObject()) return false;
    JsonFields fields(json, keys);
    target.Fields(fields);
  } else if constexpr (Map<T>) {
    if (!json.IsObject()) return false;
    target.clear();
    for (const auto& member : json.Members()) ReadJsonValue(member.value, target[member.key], keys);
  } else if constexpr (List<T>) {
    if (!json.IsArray()) return false;
    target.clear();
    target.reserve(json.Items().size());
    for (const JsonValue& source : json.Items()) {
      auto item = typename T::value_type();
      // A list of shared records never holds an empty pointer.
      if constexpr (Shared<decltype(item)>) {
        if (!ReadJsonValue(source, item, keys) || !item) continue;
      } else {
        ReadJsonValue(source, item, keys);
      }
      target.push_back(std::move(item));
    }
  } else if constexpr (Optional<T> || Shared<T>) {
    if (json.IsNull()) {
      target.reset();
      return true;
    }
    if (target) return ReadJsonValue(json, *target, keys);
    auto item = std::remove_reference_t<decltype(*target)>();
    if (!ReadJsonValue(json, item, keys)) return false;
    if constexpr (Shared<T>) {
      target = std::make_shared<decltype(item)>(std::move(item));
    } else {
      target = std::move(item);
    }
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    if (!Read(json, number)) return false;
    target = T(number);
  } else {
    return Read(json, target);
  }
  return true;
}

template <class T>
std::string ToJson(const T& value, JsonLayout layout = JsonLayout::Compact) {
  return ToJsonValue(value).Text(layout);
}

/// Reads over what `target` already holds. After a failure it is untouched.
template <class T>
Result<> ReadJson(std::string_view text, T& target, JsonKeys keys = JsonKeys::Exact) {
  const auto json = JsonValue::Parse(text);
  if (!json) return Failure{json.Error()};
  if (!ReadJsonValue(*json, target, keys)) return Failure{"The JSON is not of the expected kind"};
  return {};
}

template <class T>
Result<T> FromJson(std::string_view text, JsonKeys keys = JsonKeys::Exact) {
  T value = T();
  if (const auto read = ReadJson(text, value, keys); !read) return Failure{read.Error()};
  return value;
}

/// One of the game's tuning files, such as "settings/tables.json". A missing or malformed file is logged and
/// gives the record's defaults.
template <class T>
T LoadSettings(std::string_view resourcePath) {
  T settings = T();
  json_detail::ReadSettings(resourcePath,
                            [&](const JsonValue& json) { return ReadJsonValue(json, settings); });
  return settings;
}
