/*
 * Keeps a stored list of pairs and a map built from it on demand; edits go to the map and return
 * to the list through Set.
 */
#include "framework/storage/IntDictionary.h"

#include "engine/core/Json.h"

void IntDictionary::Pair::Fields(JsonFields& f) {
  f("key", key);
  f("value", value);
}

std::map<int, int>& IntDictionary::GetDictionary() const {
  if (!dict_) {
    dict_.emplace();
    for (const Pair& pair : pairs_) dict_->emplace(pair.key, pair.value);
  }
  return *dict_;
}

void IntDictionary::Set() {
  const auto& values = GetDictionary();
  for (Pair& pair : pairs_) {
    // Only keys that already have a pair are copied; a key found in the map alone is not stored.
    if (const auto found = values.find(pair.key); found != values.end()) pair.value = found->second;
  }
}

void IntDictionary::Fields(JsonFields& f) {
  f("pairs", pairs_);
  // Freshly read pairs make the old map stale, so it is dropped and built again at next use.
  if (f.IsReading()) dict_.reset();
}
