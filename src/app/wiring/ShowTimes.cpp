#include "app/wiring/ShowTimes.h"

#include <cmath>

#include "gameplay/level/LevelData.h"

namespace {

constexpr int kBeatsPerSection = 32;
/// An accent's fade takes up to this long, and the next must not cut into it.
constexpr float kAccentGapSeconds = 1.5f;
/// Keeps the lists small whatever times a chart gives.
constexpr float kLongestShowSeconds = 3600;

std::vector<float> Every(float step, float from, float to) {
  std::vector<float> times;
  for (int i = 0; from + step * float(i) <= to; ++i) times.push_back(from + step * float(i));
  return times;
}

}  // namespace

ShowTimes ShowTimes::Of(const LevelData& level, float speed) {
  const float beat = 60.0f / float(level.Tempo());
  ShowTimes times{.pulseSeconds = beat, .sectionSeconds = beat * kBeatsPerSection};
  while (times.pulseSeconds < speed / kMostFlashesPerSecond) times.pulseSeconds *= 2;
  if (level.noteList.empty()) return times;

  const float first = std::clamp(level.noteList.front().timeAppear, 0.0f, kLongestShowSeconds);
  const float end = std::min(level.endOfSongTime, kLongestShowSeconds);
  times.pulses = Every(times.pulseSeconds, std::fmod(first, times.pulseSeconds), end);
  // The next pass turns the colours too, so no section begins just before it.
  times.sections = Every(times.sectionSeconds, first + times.sectionSeconds, end - speed);
  for (const auto& note : level.noteList) {
    if (times.accents.empty() || note.timeAppear >= times.accents.back() + kAccentGapSeconds * speed) {
      times.accents.push_back(note.timeAppear);
    }
  }
  return times;
}
