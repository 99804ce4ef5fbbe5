/*
 * Answers reads from memory and mirrors each change to a database table. Set updates values_,
 * notes the key in unwritten_ and calls Flush, which writes the noted keys in one transaction.
 * While a group of Atomically is open Flush does nothing, so the end of the outermost group writes
 * for all of them.
 */
#include "engine/device/Preferences.h"

#include <utility>

Preferences::Preferences(const std::filesystem::path& file)
    : database_(file, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)") {
  auto rows = database_.Query("SELECT key, value FROM preferences");
  // If the table cannot be read, the game starts without stored values, and later writes are still
  // tried.
  if (!rows) return;
  for (SqlRow& row : *rows) values_.emplace(row[0].Text(), std::move(row[1]));
}

// A last try for keys that earlier writes left behind.
Preferences::~Preferences() { Flush(); }

template <class T>
const T* Preferences::Find(std::string_view key) {
  const auto& values = Current().values_;
  const auto found = values.find(key);
  // get_if gives null for a value of another type, so callers treat it like a missing key.
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) {
  const auto* value = Find<std::int64_t>(key);
  // A stored number beyond the range of int, such as 3000000000, gives the fallback instead of a
  // mangled value.
  return value && std::in_range<int>(*value) ? int(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const auto* value = Find<double>(key);
  return value ? float(*value) : fallback;
}

bool Preferences::Has(std::string_view key) { return Current().values_.contains(key); }

std::vector<std::string> Preferences::Keys() {
  std::vector<std::string> keys;
  for (const auto& entry : Current().values_) keys.push_back(entry.first);
  return keys;
}

void Preferences::DeleteAll() {
  Atomically([] {
    // Keys returns copies, so deleting does not disturb the loop. The group around it makes this
    // one transaction.
    for (const std::string& key : Keys()) Delete(key);
  });
}

void Preferences::Atomically(const std::function<void()>& work) {
  Preferences& self = Current();
  ++self.openGroups_;
  try {
    work();
  } catch (...) {
    --self.openGroups_;  // the game already sees these values, so the next write takes them along
    throw;
  }
  --self.openGroups_;
  // Within an outer group the count is still above zero here, and this call leaves the writing to
  // that group.
  self.Flush();
}

void Preferences::Set(std::string_view key, SqlValue value) {
  const auto found = values_.find(key);
  // Nothing to do when a missing key is deleted or a value stays the same. This also ensures that
  // a null value beyond this line has an entry, which the erase below relies on.
  if (found == values_.end() ? value.IsNull() : found->second == value) return;
  unwritten_.emplace(key);
  if (value.IsNull()) {
    values_.erase(found);
  } else {
    values_.insert_or_assign(std::string(key), std::move(value));
  }
  Flush();
}

// Keys that the disk refused stay unwritten, and go along with the next write.
void Preferences::Flush() {
  if (openGroups_ > 0 || unwritten_.empty()) return;
  const bool written = database_.Transaction([this] {
    for (const std::string& key : unwritten_) {
      // unwritten_ holds only keys, so the value is looked up now: a key set three times in a
      // group is written once, with its last value. A key without a value was deleted.
      if (const auto found = values_.find(key); found != values_.end()) {
        database_.Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, found->second});
      } else {
        database_.Run("DELETE FROM preferences WHERE key = ?", {key});
      }
    }
  });
  if (written) unwritten_.clear();
}
