/*
 * Keeps case-folded names beside the songs, so that a search has to fold just the text it is
 * given. Entry i describes song i, and the number of entries is also the position of the next song
 * to prepare. Find completes the entries first, so an early search takes longer but misses no
 * song.
 */
#include "screens/discovery/SongSearchIndex.h"

#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"

SongSearchIndex::SongSearchIndex(SongList songs) : songs_(std::move(songs)) {
  entries_.reserve(songs_.size());
}

bool SongSearchIndex::Prepare(std::size_t count) {
  for (; count > 0 && entries_.size() < songs_.size(); --count) {
    const SongDataData& song = *songs_[entries_.size()];
    // The insertion succeeds just for the first song of a shown singer: after "Original by X", a
    // song by "X" is no new artist.
    const bool isNewArtist = artists_.insert(SongQueries::ShownSinger(song.singer)).second;
    entries_.push_back({Unicode::FoldCase(song.songName), Unicode::FoldCase(song.singer), isNewArtist});
  }
  return entries_.size() < songs_.size();
}

template <class Test>
SongList SongSearchIndex::Find(const Test& test) {
  Prepare(songs_.size());
  SongList found;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (test(entries_[i])) found.push_back(songs_[i]);
  }
  return found;
}

SongList SongSearchIndex::FindSongs(std::string_view text) {
  const std::string key = Unicode::FoldCase(text);
  return Find([&](const Entry& song) {
    return Strings::Contains(song.name, key) || Strings::Contains(song.singer, key);
  });
}

SongList SongSearchIndex::FindArtists(std::string_view text) {
  const std::string key = Unicode::FoldCase(text);
  return Find([&](const Entry& song) { return song.standsForArtist && Strings::Contains(song.singer, key); });
}

SongRecord SongSearchIndex::ArtistNamed(std::string_view singer) const {
  const std::string artist = SongQueries::ShownSinger(singer);
  for (const SongRecord& song : songs_) {
    if (song->singer == singer) return song;
    // An earlier song already stands for this artist under another text: with "Original by X"
    // ahead of "X", asking for "X" gives null. The suffix test spares most songs the string copy.
    if (song->singer.ends_with(artist) && SongQueries::ShownSinger(song->singer) == artist) break;
  }
  return nullptr;
}
