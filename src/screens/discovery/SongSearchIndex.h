// Finds songs and artists by a part of their names, whatever the case and the script. The names are prepared
// a batch at a time, so that a large catalogue costs no single frame much.
#pragma once

#include <unordered_set>

#include "screens/discovery/SongQueries.h"

class SongSearchIndex {
 public:
  explicit SongSearchIndex(SongList songs = {});

  /// Prepares that many more songs; false once none is left. The look-ups prepare what is missing.
  bool Prepare(std::size_t count);

  /// By the song's name or its singer.
  SongList FindSongs(std::string_view text);
  /// An artist is the first song of a singer, with or without "Original by ".
  SongList FindArtists(std::string_view text);
  /// The artist with exactly that singer text, or null.
  SongRecord ArtistNamed(std::string_view singer) const;

 private:
  struct Entry {
    std::string name, singer;
    bool standsForArtist = false;
  };

  template <class Test>
  SongList Find(const Test& test);

  SongList songs_;
  std::vector<Entry> entries_;
  std::unordered_set<std::string> artists_;
};
