/*
 * Translates values to and from JSON. Each Read reports whether the JSON had the right kind and
 * otherwise leaves the target as it was, so values set beforehand serve as defaults. ReadSettings
 * loads and parses a resource and passes it to a callback that does the reading.
 */
#include "engine/core/Json.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/device/Resources.h"

namespace json_detail {
namespace {

constexpr std::array kAxes{"x", "y", "z"};

template <class Vector>
JsonValue WriteVector(Vector value) {
  JsonValue json;
  for (int i = 0; i < Vector::length(); ++i) json.Set(kAxes[i], value[i]);
  return json;
}

template <class Vector>
bool ReadVector(const JsonValue& json, Vector& target) {
  // An object may lack components, but an array needs exactly one item for each.
  if (!json.IsObject() && std::ssize(json.Items()) != Vector::length()) return false;
  // A component's own result is ignored: {"x": 5, "y": "a"} read into (1, 2) gives (5, 2) and
  // still counts as read.
  for (int i = 0; i < Vector::length(); ++i)
    Read(json.IsArray() ? json.Items()[i] : json[kAxes[i]], target[i]);
  return true;
}

}  // namespace

JsonValue Write(Vec2 value) { return WriteVector(value); }
JsonValue Write(Vec3 value) { return WriteVector(value); }
// Color::Parse demands the '#' that ToHex leaves out.
JsonValue Write(Color value) { return "#" + value.ToHex(); }

bool Read(const JsonValue& json, bool& target) {
  target = json.AsBool(target);
  return json.IsBool();
}

bool Read(const JsonValue& json, float& target) {
  // 1e39 fits a double but no float, and converting it would be undefined.
  if (!json.IsNumber() || std::abs(json.AsDouble()) > std::numeric_limits<float>::max()) return false;
  target = float(json.AsDouble());
  return true;
}

bool Read(const JsonValue& json, double& target) {
  target = json.AsDouble(target);
  return json.IsNumber();
}

bool Read(const JsonValue& json, std::string& target) {
  if (json.IsString()) target = json.AsString();
  return json.IsString();
}

bool Read(const JsonValue& json, Vec2& target) { return ReadVector(json, target); }
bool Read(const JsonValue& json, Vec3& target) { return ReadVector(json, target); }

bool Read(const JsonValue& json, Color& target) {
  const auto color = Color::Parse(json.AsString());
  target = color.value_or(target);
  return color.has_value();
}

bool Read(const JsonValue& json, JsonValue& target) {
  target = json;
  return true;
}

// Any failure is logged and ends the reading; what `read` changed before it returned false stays
// changed.
void ReadSettings(std::string_view resourcePath, const std::function<bool(const JsonValue&)>& read) {
  const auto text = Resources::Read(resourcePath);
  if (!text) return Log::Error(text.Error());
  const auto json = JsonValue::Parse(*text);
  if (!json) return Log::Error("{}: {}", resourcePath, json.Error());
  if (!read(*json)) Log::Error("{}: the JSON is not of the expected kind", resourcePath);
}

}  // namespace json_detail
