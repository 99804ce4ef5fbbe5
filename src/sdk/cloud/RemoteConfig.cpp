/*
 * Reads single values by type, each from a new merged copy of All.
 */
#include "sdk/cloud/RemoteConfig.h"

#include "engine/core/NumberText.h"

// The lookup adds a missing key to the temporary copy only, so the configuration itself stays
// unchanged.
std::string RemoteConfig::Text(const std::string& key) const { return All()[key]; }

std::optional<std::int64_t> RemoteConfig::Integer(const std::string& key) const {
  return ParseInt64(Text(key));
}

std::optional<double> RemoteConfig::Number(const std::string& key) const { return ParseDouble(Text(key)); }

std::optional<bool> RemoteConfig::Switch(const std::string& key) const {
  const std::string text = Text(key);
  if (text == "1" || text == "0") return text == "1";
  return ParseBool(text);
}
