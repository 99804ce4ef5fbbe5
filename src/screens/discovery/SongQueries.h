// What the discovery screens ask of the song catalogue. Every list is in the catalogue's order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/tables/SongDataData.h"

using SongRecord = std::shared_ptr<SongDataData>;
using SongList = std::vector<SongRecord>;

namespace SongQueries {

/// Valid until the catalogue is replaced; empty when there is none.
const SongList& All();
/// Null for an unknown id.
SongRecord WithId(std::int64_t id);
SongList WithIds(const std::vector<std::int64_t>& ids);
/// The songs whose genre, or singer, contains the text in any case.
SongList OfGenre(std::string_view genre);
SongList OfSinger(std::string_view singer);

/// A singer text without "Original by ".
std::string ShownSinger(std::string_view singer);

}  // namespace SongQueries
