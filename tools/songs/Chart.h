// Turns a melody into the notes that the player catches.
#pragma once

#include "Arranger.h"

namespace songs {

struct ChartNote {
  double start = 0;  // seconds
  double hold = 0;   // 0 for a short note
  int pitch = 0;
  int lane = 0;
};

using Chart = std::vector<ChartNote>;

// Throws when the melody is too quick to catch, or too dense or sparse for the score's difficulty.
Chart MakeChart(const Score& score, const std::vector<MelodyNote>& melody);

double NotesPerSecond(const Chart& chart);
int CountSegments(const Chart& chart);

}  // namespace songs
