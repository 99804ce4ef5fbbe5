// When a stage's lights and colours change during one pass of a level, in seconds of the song.
#pragma once

#include <vector>

class LevelData;

struct ShowTimes {
  /// No light is cued more often than this in a second of real time, however fast the pass.
  static constexpr float kMostFlashesPerSecond = 3;

  /// Counted from the level's first note, for a pass at that speed.
  static ShowTimes Of(const LevelData& level, float speed);

  /// The beat, or a multiple of it where the beat is too fast.
  float pulseSeconds = 0;
  float sectionSeconds = 0;
  std::vector<float> pulses;
  /// Notes that are well apart.
  std::vector<float> accents;
  /// The beginnings of all sections but the first.
  std::vector<float> sections;
};
