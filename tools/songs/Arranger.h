// Plays a score out into timed notes: the one source of both the music and the chart.
#pragma once

#include "Score.h"

namespace songs {

struct PlayedNote {
  double start = 0;  // seconds
  double length = 0;
  int pitch = 0;
  int velocity = 0;
};

struct MelodyNote {
  double start = 0;  // seconds
  double length = 0;
  int pitch = 0;
  int section = 0;
};

struct Performance {
  std::map<std::string, std::vector<PlayedNote>> tracks;
  std::vector<MelodyNote> melody;  // without its ornaments
  double seconds = 0;
};

Performance Arrange(const Score& score);

}  // namespace songs
