// The player's stored values by key. Every write is on disk when it returns, so there is nothing to save.
// A write that the disk refuses is logged, and holds until the game ends. Main thread only.
#pragma once

#include <set>

#include "engine/core/Service.h"
#include "engine/device/Database.h"

class Preferences : public Service<Preferences> {
 public:
  explicit Preferences(const std::filesystem::path& file);
  ~Preferences();

  // A key that is missing, or holds another type, gives the fallback.
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static bool Has(std::string_view key);
  /// Sorted.
  static std::vector<std::string> Keys();

  static void SetString(std::string_view key, std::string_view value) { Current().Set(key, value); }
  static void SetInt(std::string_view key, int value) { Current().Set(key, std::int64_t(value)); }
  static void SetFloat(std::string_view key, float value) { Current().Set(key, double(value)); }
  static void Delete(std::string_view key) { Current().Set(key, {}); }
  static void DeleteAll();

  /// The writes of `work` reach the disk together or not at all. May be nested.
  static void Atomically(const std::function<void()>& work);

 private:
  template <class T>
  static const T* Find(std::string_view key);
  void Set(std::string_view key, SqlValue value);
  void Flush();

  Database database_;
  std::map<std::string, SqlValue, std::less<>> values_;
  std::set<std::string> unwritten_;
  int openGroups_ = 0;
};
