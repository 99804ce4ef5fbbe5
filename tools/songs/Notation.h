// Reads the musical words of a score: pitches, chords, bars of a tune, steps and drum names.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "Score.h"

namespace songs {

constexpr int kOctave = 12;

std::vector<std::string> Split(const std::string& text, char separator);

// The entry of a table of names; throws with `what` and the name when there is none.
template <typename Map>
auto& Named(Map& map, const std::string& name, const std::string& what) {
  const auto found = map.find(name);
  if (found == map.end()) throw std::runtime_error("unknown " + what + " '" + name + "'");
  return found->second;
}

int ParsePitch(const std::string& text);
Chord ParseChord(const std::string& text);
int ParseDrum(const std::string& name);
Steps ParseSteps(const std::string& text);

// Appends whole bars to the tune; throws when one does not add up.
void AppendBars(Tune& tune, const std::vector<std::string>& words, int beatsPerBar, int ticksPerBeat);

}  // namespace songs
