/*
 * Turns scores and charts into the text files that the game loads: a JSON file for each level, a
 * JSON list of levels and CSV tables. Paths, unlock types and prices come from shared helpers, so
 * the level list and the song table cannot disagree about a song. Level files are written one song
 * at a time, while the catalogue needs all scores at once, since songs refer to their successors
 * and names are numbered across the whole set.
 */
#include "Catalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "Notation.h"

namespace songs {
namespace {

using Json = nlohmann::ordered_json;

// These numbers themselves go into the level list and the song table, so renumbering them changes
// both.
enum UnlockType { kFree = 1, kByCoin = 2, kByVideo = 3 };

// Lanes count on from here: lane 0 is block 15 and lane 4 is block 19.
constexpr int kFirstLaneBlock = 15;
// The game caches a song's files under this number: raise it when a released song changes.
constexpr int kContentVersion = 1;
constexpr int kContentIdBase = 1000;  // plus a song's id: its id at the content service

// Id 7 with the title Moon gives "07.Moon". The title goes in unchanged, so it has to be usable in
// a file name.
std::string FileStem(const Score& score) {
  return (score.id < 10 ? "0" : "") + std::to_string(score.id) + "." + score.title;
}

std::string LevelPath(const Score& score) { return "LevelAssets/Levels/" + FileStem(score) + ".json"; }

void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file);
  // Flushing before the check brings out write errors, such as a full disk, that would otherwise
  // pass unnoticed when the stream closes.
  out << text << std::flush;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// The game does not read `param`; the pitch there lets a test hold the lanes against the melody.
Json NoteJson(const ChartNote& note, double seconds) {
  // Times are rounded to milliseconds, so 1.23456 becomes 1.235. The inner list stays empty unless
  // WriteLevel adds the end of a held note.
  return {{"name", "dino"},
          {"block", kFirstLaneBlock + note.lane},
          {"timeAppear", std::round(seconds * 1000) / 1000},
          {"param", std::to_string(note.pitch)},
          {"notes", Json::array()}};
}

// The level list and the catalogue sell a song alike: the menu and Discovery show one price.
UnlockType UnlockOf(const Score& score) {
  // A video outranks a price: a video song priced at 50 is still unlocked by video, and PriceOf
  // reports 0 for it.
  if (score.video) return kByVideo;
  return score.price > 0 ? kByCoin : kFree;
}

int PriceOf(const Score& score) { return score.video ? 0 : score.price; }

std::string LevelList(const std::vector<Score>& scores) {
  Json levels = Json::array();
  for (const Score& score : scores) {
    levels.push_back({{"ID", score.id},
                      {"name", score.title},
                      {"unlockType", UnlockOf(score)},
                      {"coinToUnlock", PriceOf(score)},
                      {"audio", MusicPath(score)},
                      {"textAsset", LevelPath(score)}});
  }
  return Json{{"levelAssets", levels}}.dump(2) + "\n";
}

// The two header rows give each column's name and type, and every row below must fill the same 22
// columns in the same order. Values are written without quotes, so a comma inside a title or band
// would shift the columns after it.
std::string SongTable(const std::vector<Score>& scores) {
  std::ostringstream table;
  table << "ID,qcmID,songName,linkMidi,linkMP3,linkConfig,linkVisualConfig,unlockType,coinToUnlock,"
           "nextSongID,version,"
           "realDifficulty,singer,SFXGroup,genre,themeVisual,themeNoVisual,Difficulty,SpeedMC,qcm_id_v3,"
           "QCMv3_url,"
           "songcardID\n"
           "long,long,string,string,string,string,string,int,int,int,int,int,string,string,string,string,"
           "string,int,"
           "int,string,string,string\n";
  for (size_t i = 0; i < scores.size(); ++i) {
    const Score& score = scores[i];
    const int difficulty = static_cast<int>(score.difficulty);
    // The next song wraps around: after the last of twelve, (11 + 1) % 12 leads back to the first.
    table << score.id << ',' << kContentIdBase + score.id << ',' << score.title << ",qcm," << MusicPath(score)
          << ',' << LevelPath(score) << ",," << UnlockOf(score) << ',' << PriceOf(score) << ','
          << scores[(i + 1) % scores.size()].id << ',' << kContentVersion << ',' << difficulty << ','
          << score.band << ",," << score.genre << ',' << score.stage << ',' << score.plainStage << ','
          << difficulty << ",100,,,\n";
  }
  return table.str();
}

// Numbers the distinct names from 1 in order of first appearance: A, B, A gives 1 for A and 2 for
// B.
std::string NameTable(const std::vector<std::string>& names) {
  std::string table = "ID,Name\nint,string\n";
  int id = 0;
  for (auto name = names.begin(); name != names.end(); ++name) {
    // The search covers only the names before this one, so getting this position back means that
    // none of them is equal.
    const bool isNew = std::find(names.begin(), name, *name) == name;
    if (isNew) table += std::to_string(++id) + "," + *name + "\n";
  }
  return table;
}

}  // namespace

std::string MusicPath(const Score& score) { return "LevelAssets/Musics/" + FileStem(score) + ".ogg"; }

void WriteLevel(const std::filesystem::path& assets, const Score& score, const Chart& chart) {
  Json notes = Json::array();
  for (const ChartNote& note : chart) {
    Json entry = NoteJson(note, note.start);
    // A held note carries its end as a nested entry with the same lane and pitch: a start of 2 s
    // and a hold of 0.89 s put it at 2.89 s.
    if (note.hold > 0) entry["notes"].push_back(NoteJson(note, note.start + note.hold));
    notes.push_back(entry);
  }
  const Json level = {{"gameData", {{"name", score.title}, {"BPM", score.tempo}, {"notes", notes}}}};
  WriteText(assets / LevelPath(score), level.dump() + "\n");
}

void WriteCatalogue(const std::filesystem::path& assets, const std::vector<Score>& scores) {
  std::vector<std::string> bands;
  std::vector<std::string> genres;
  for (const Score& score : scores) {
    bands.push_back(score.band);
    // A score may name several genres with spaces between them. Each gets its own row here, though
    // the song table keeps the text whole.
    for (const std::string& genre : Split(score.genre, ' ')) genres.push_back(genre);
  }
  WriteText(assets / "settings/levels.json", LevelList(scores));
  WriteText(assets / "tables/SongData.csv", SongTable(scores));
  WriteText(assets / "tables/Artists.csv", NameTable(bands));
  WriteText(assets / "tables/Genres.csv", NameTable(genres));
}

}  // namespace songs
