// An entry of the table registry: a table, and where newer copies of it are published.
#pragma once

#include "framework/config/ConfigBase.h"

namespace RUverevave::Config {

struct ConfigData {
  /// An entry with an empty table of that class.
  template <class Table>
  static ConfigData Of(std::string name) {
    ConfigData entry{.textAsset = std::move(name)};
    entry.newTable = []() -> std::shared_ptr<ConfigTable> { return std::make_shared<Table>(); };
    entry.config = entry.newTable();
    return entry;
  }

  const std::string& cloudUrl() const { return androidCloudUrl; }

  /// The name of the shipped text, under which a cloud copy is cached.
  std::string textAsset;
  std::shared_ptr<ConfigTable> config;
  std::string iOSCloudUrl;
  /// Empty: never refreshed.
  std::string androidCloudUrl;
  /// Of the shipped text. Negative: never refreshed.
  int versionNum = 0;
  std::shared_ptr<ConfigTable> (*newTable)() = nullptr;
};

/// Holds the settings of the content service client.
struct QCMConfigData {
  std::any config;
};

}  // namespace RUverevave::Config
