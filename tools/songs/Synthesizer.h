// Plays one track's notes with FluidSynth.
#pragma once

#include "Arranger.h"
#include "Audio.h"

namespace songs {

Audio Synthesize(const Track& track, const std::vector<PlayedNote>& notes, double seconds);

}  // namespace songs
