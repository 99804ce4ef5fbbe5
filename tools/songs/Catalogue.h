// Writes what the game reads about the songs: level files, the level list and the catalogue's tables.
#pragma once

#include <filesystem>

#include "Chart.h"

namespace songs {

// Where the song's music lies below the asset folder.
std::string MusicPath(const Score& score);

void WriteLevel(const std::filesystem::path& assets, const Score& score, const Chart& chart);
void WriteCatalogue(const std::filesystem::path& assets, const std::vector<Score>& scores);

}  // namespace songs
