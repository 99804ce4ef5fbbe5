/*
 * Keeps players and their best scores in two SQLite tables. A profile is stored whole as JSON
 * text, with the name also in a column of its own for the rankings. Session records in a profile
 * go through KeepBestScore just as a single uploaded score does. ScoresOf joins the tables, so a
 * score whose player has no row is left out.
 */
#include "sdk/backend/PlayerStore.h"

namespace {

// The unique pair of song and player makes INSERT OR REPLACE swap a player's old score for the new
// one; without it a second row would be added.
constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS players (
    id TEXT PRIMARY KEY, name TEXT NOT NULL, profile TEXT NOT NULL, country TEXT NOT NULL DEFAULT '');
  CREATE TABLE IF NOT EXISTS scores (
    song INTEGER NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL, UNIQUE (song, player));)";

}  // namespace

PlayerStore::PlayerStore(std::filesystem::path file) : database_(std::move(file), kSchema) {}

JsonValue PlayerStore::ProfileOf(const std::string& id) {
  const auto rows = database_.Query("SELECT profile FROM players WHERE id = ?", {id});
  // A failed query, like a profile that does not parse below, gives the same null as an unknown
  // player.
  if (!rows || rows->empty()) return {};
  const auto profile = JsonValue::Parse(rows->front()[0].Text());
  return profile ? *profile : JsonValue();
}

bool PlayerStore::StoreProfile(const std::string& id, const JsonValue& profile) {
  return database_.Transaction([&] {
    // The update leaves the country alone, so one noted earlier survives a new profile. INSERT OR
    // REPLACE would put it back to the empty default.
    database_.Run(
        "INSERT INTO players (id, name, profile) VALUES (?, ?, ?) "
        "ON CONFLICT (id) DO UPDATE SET name = excluded.name, profile = excluded.profile",
        {id, profile["facebook_name"].AsString(), profile.Text()});
    // A record that does not beat the stored score is ignored, so an older profile cannot lower a
    // best score.
    for (const JsonValue& record : profile["listSessionData"].Items()) {
      KeepBestScore(id, record["songID"].AsInt64(), record["iBestScore"].AsInt());
    }
  });
}

void PlayerStore::NoteCountry(const std::string& id, const std::string& country) {
  if (!country.empty()) database_.Run("UPDATE players SET country = ? WHERE id = ?", {country, id});
}

// With 500 stored, 501 replaces it while 500 and 300 change nothing, so repeating a score does not
// cost the player their place among equals. With nothing stored the limit is 0, so a score of 0 is
// not entered.
bool PlayerStore::KeepBestScore(const std::string& id, std::int64_t song, int score) {
  // Replacing gives the row a new number, which keeps the rows in the order in which they were reached.
  return database_.Run(
      "INSERT OR REPLACE INTO scores SELECT ?1, ?2, ?3 "
      "WHERE ?3 > coalesce((SELECT score FROM scores WHERE song = ?1 AND player = ?2), 0)",
      {song, id, std::int64_t(score)});
}

Result<std::vector<PlayerStore::Score>> PlayerStore::ScoresOf(std::int64_t song) {
  const auto rows = database_.Query(
      "SELECT id, name, country, score FROM scores JOIN players ON id = player "
      "WHERE song = ? ORDER BY score DESC, scores.rowid",
      {song});
  if (!rows) return Failure{rows.Error()};
  std::vector<Score> scores;
  // Columns are read by position, so this must follow the order of the SELECT list.
  for (const SqlRow& row : *rows)
    scores.push_back({row[0].Text(), row[1].Text(), row[2].Text(), row[3].Int()});
  return scores;
}
