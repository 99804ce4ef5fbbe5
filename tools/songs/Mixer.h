// Renders every track of a performance, balances them and masters the result.
#pragma once

#include "Arranger.h"
#include "Audio.h"

namespace songs {

Audio Mix(const Score& score, const Performance& performance);

}  // namespace songs
