// The base of the records that are kept in the preference store, each as one JSON text under its key.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Json.h"

namespace RUverevave::DataStorage {

class StorageDataBase {
 public:
  static constexpr std::string_view saveName = "StorageData";
  /// A text that cannot be read moves to its key with this ending, where it can still be rescued; a later one
  /// to the same key with 2, 3, … after it.
  static constexpr std::string_view kUnreadableSuffix = ".unreadable";

  template <class T>
  std::string ToJSonString() const {
    return ToJson(static_cast<const T&>(*this));
  }
  /// Null when the text is no JSON object.
  template <class T>
  static std::unique_ptr<T> FromJSonString(std::string_view json) {
    auto record = std::make_unique<T>();
    return ReadJson(json, *record) ? std::move(record) : nullptr;
  }

  template <class T>
  void SaveData(std::string_view name = saveName) const {
    Store(name, ToJSonString<T>());
  }
  /// Null when nothing readable is stored.
  template <class T>
  static std::unique_ptr<T> LoadData(std::string_view name = saveName) {
    const auto text = Fetch(name);
    if (!text) return nullptr;
    auto record = FromJSonString<T>(*text);
    if (!record) SetAside(name, *text);
    return record;
  }

 private:
  static void Store(std::string_view name, const std::string& text);
  static std::optional<std::string> Fetch(std::string_view name);
  static void SetAside(std::string_view name, const std::string& text);
};

}  // namespace RUverevave::DataStorage
