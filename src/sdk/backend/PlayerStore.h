// The local backend's tables: each player's profile, and their best score in each song.
#pragma once

#include "engine/core/JsonValue.h"
#include "engine/device/Database.h"

class PlayerStore {
 public:
  struct Score {
    std::string id, name, country;
    std::int64_t score = 0;
  };

  explicit PlayerStore(std::filesystem::path file);

  /// Null for an unknown player.
  JsonValue ProfileOf(const std::string& id);
  /// Also takes the best scores out of the profile, so that runs from before the first login are ranked.
  bool StoreProfile(const std::string& id, const JsonValue& profile);
  /// An empty code changes nothing.
  void NoteCountry(const std::string& id, const std::string& country);
  bool KeepBestScore(const std::string& id, std::int64_t song, int score);
  /// The best first; of equal scores, the one reached first.
  Result<std::vector<Score>> ScoresOf(std::int64_t song);

 private:
  Database database_;
};
