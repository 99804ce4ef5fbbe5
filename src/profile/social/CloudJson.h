// Free-form JSON, for calling a cloud function without a record.
#pragma once

#include "engine/core/JsonValue.h"

namespace ParseVumo::Json {

inline std::string Encode(const JsonValue& value) { return value.Text(); }

inline Result<JsonValue> Parse(std::string_view text) {
  if (auto value = JsonValue::Parse(text)) return value;
  return Failure{"Input JSON was invalid."};
}

}  // namespace ParseVumo::Json
