// Reads a score file.
#pragma once

#include <filesystem>

#include "Score.h"

namespace songs {

// The file's name starts with the song's id. Throws with the file and line of the first mistake.
Score ReadScore(const std::filesystem::path& file);

}  // namespace songs
