/*
 * Moves record texts to and from the preferences by name, and puts unreadable ones under a side
 * key.
 */
#include "framework/storage/StorageDataBase.h"

#include "engine/core/Log.h"
#include "engine/device/Preferences.h"

namespace RUverevave::DataStorage {

void StorageDataBase::Store(std::string_view name, const std::string& text) {
  Log::Error("sJSonData Save: {}", text);
  Preferences::SetString(name, text);
}

std::optional<std::string> StorageDataBase::Fetch(std::string_view name) {
  // An absent record gives no value, which keeps it distinct from one stored as empty text.
  if (!Preferences::Has(name)) return std::nullopt;
  std::string text = Preferences::GetString(name);
  Log::Error("sJSonData Load: {}", text);
  return text;
}

void StorageDataBase::SetAside(std::string_view name, const std::string& text) {
  // A second incident must not overwrite the first rescued text: numbered as the database's damaged files
  // are.
  std::string sideKey = fmt::format("{}{}", name, kUnreadableSuffix);
  // The first rescue has no number. If that key is taken, the suffix is followed by 2, then 3,
  // until a free key is found.
  for (int n = 2; Preferences::Has(sideKey); ++n) sideKey = fmt::format("{}{}{}", name, kUnreadableSuffix, n);
  Log::Error("The record {} cannot be read. It is kept as {}, and a new one is begun.", name, sideKey);
  // The copy and the deletion are one write, so an interruption cannot lose the text between them.
  Preferences::Atomically([&] {
    Preferences::SetString(sideKey, text);
    Preferences::Delete(name);
  });
}

}  // namespace RUverevave::DataStorage
