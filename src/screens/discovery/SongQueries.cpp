/*
 * Answers each look-up by asking the configuration for the song catalogue anew and, for the
 * filtered lists, walking it once from start to end. Each filter goes through Where and All, so
 * results share the catalogue's record pointers and are empty when no catalogue is loaded.
 */
#include "screens/discovery/SongQueries.h"

#include <unordered_set>

#include "catalogue/tables/SongDataCollection.h"
#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"
#include "framework/config/ConfigManager.h"

namespace SongQueries {
namespace {

template <class Test>
SongList Where(const Test& test) {
  SongList songs;
  for (const SongRecord& song : All()) {
    if (test(*song)) songs.push_back(song);
  }
  return songs;
}

SongList Containing(std::string SongDataData::*column, std::string_view text) {
  const std::string key = Unicode::FoldCase(text);
  return Where(
      [&](const SongDataData& song) { return Strings::Contains(Unicode::FoldCase(song.*column), key); });
}

}  // namespace

const SongList& All() {
  // Gives the returned reference something lasting to bind to when there is no catalogue.
  static const SongList none;
  const auto catalogue = ConfigManager::Instance()->GetConfig<SongDataCollection>();
  return catalogue ? catalogue->records : none;
}

SongRecord WithId(std::int64_t id) {
  const auto catalogue = ConfigManager::Instance()->GetConfig<SongDataCollection>();
  return catalogue ? catalogue->GetSongDataByID(id) : nullptr;
}

// The ids become a set, so a repeated id yields its song once, and the order of the ids has no
// effect.
SongList WithIds(const std::vector<std::int64_t>& ids) {
  const std::unordered_set<std::int64_t> wanted(ids.begin(), ids.end());
  return Where([&](const SongDataData& song) { return wanted.contains(song.ID); });
}

SongList OfGenre(std::string_view genre) { return Containing(&SongDataData::genre, genre); }

SongList OfSinger(std::string_view singer) { return Containing(&SongDataData::singer, singer); }

std::string ShownSinger(std::string_view singer) { return Strings::Replace(singer, "Original by ", ""); }

}  // namespace SongQueries
