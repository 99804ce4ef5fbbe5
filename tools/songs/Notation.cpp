/*
 * Turns the words of a score into numbers: semitones, intervals, drum keys, bars of steps and
 * timed notes. Pitches and chords share helpers that take the note name off the front of a text
 * and leave the rest, an octave or a chord quality, to the caller. Names are looked up in constant
 * tables, and an unknown one throws. Tunes are built up in place, so their bar count carries over
 * from one call to the next.
 */
#include "Notation.h"

#include <algorithm>
#include <sstream>

namespace songs {
namespace {

const std::map<std::string, int> kLetters = {{"C", 0}, {"D", 2}, {"E", 4}, {"F", 5},
                                             {"G", 7}, {"A", 9}, {"B", 11}};

// Semitones above the root. The empty name is the major triad, so a plain "G" is a complete chord.
const std::map<std::string, std::vector<int>> kQualities = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},        {"dim", {0, 3, 6}},       {"sus", {0, 5, 7}},
    {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}},    {"7", {0, 4, 7, 10}},     {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"7sus", {0, 5, 7, 10}}, {"9", {0, 4, 7, 10, 14}}, {"m9", {0, 3, 7, 10, 14}},
};

const std::map<std::string, int> kDrums = {
    {"kick", 36},    {"stick", 37},  {"snare", 38},   {"clap", 39},   {"snap", 40},     {"floor", 43},
    {"hat", 42},     {"pedal", 44},  {"open", 46},    {"lowtom", 45}, {"tom", 48},      {"crash", 49},
    {"ride", 51},    {"tamb", 54},   {"cowbell", 56}, {"bongo", 60},  {"conga", 63},    {"tumba", 64},
    {"timbale", 65}, {"shaker", 70}, {"clave", 75},   {"block", 76},  {"triangle", 81}, {"sleigh", 83},
};

// Takes a letter and its sharp or flat off the front of the text.
int TakeSemitone(std::string& text) {
  // An empty text also fails here, as an unknown note, before anything is erased.
  int semitone = Named(kLetters, text.substr(0, 1), "note");
  text.erase(0, 1);
  // Note letters are upper case, so a small b can only be a flat: "Bb" gives 10.
  if (text.starts_with('#') || text.starts_with('b')) {
    semitone += text.front() == '#' ? 1 : -1;
    text.erase(0, 1);
  }
  return semitone;
}

// Adding an octave before the remainder turns "Cb" into 11 instead of -1.
int TakePitchClass(std::string& text) { return (TakeSemitone(text) + kOctave) % kOctave; }

}  // namespace

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) {
    // Doubled, leading or trailing separators therefore yield no empty pieces, which ParseSteps
    // relies on when it divides by a bar's length.
    if (!piece.empty()) pieces.push_back(piece);
  }
  return pieces;
}

int ParsePitch(const std::string& text) {
  std::string rest = text;
  const int semitone = TakeSemitone(rest);
  // C4 is 0 + 12 * 5 = 60. The semitone is not wrapped, so Cb4 is 59, the same as B3.
  return semitone + kOctave * (std::stoi(rest) + 1);
}

Chord ParseChord(const std::string& text) {
  auto pieces = Split(text, '/');
  Chord chord;
  // This must come before the quality is looked up, because it removes the root from the piece:
  // "F#m7" gives root 6 and leaves "m7".
  chord.root = TakePitchClass(pieces.at(0));
  chord.intervals = Named(kQualities, pieces[0], "chord quality");
  chord.bass = pieces.size() > 1 ? TakePitchClass(pieces[1]) : chord.root;
  return chord;
}

int ParseDrum(const std::string& name) { return Named(kDrums, name, "drum"); }

Steps ParseSteps(const std::string& text) {
  const Steps bars = Split(text, '|');
  // A miscounted bar would still play, as a strange tuplet.
  constexpr size_t kFinestGrid = 96;
  // Bars of 12 or 16 steps divide 96; bars of 10 or 15 do not and are refused.
  const auto isOnGrid = [](const std::string& bar) { return kFinestGrid % bar.size() == 0; };
  if (bars.empty() || !std::ranges::all_of(bars, isOnGrid))
    throw std::runtime_error("odd step count in " + text);
  return bars;
}

// A word is a name with an optional tick count, which holds for later words too, even across bar
// lines, until another replaces it. It starts at one beat. With 4 ticks per beat, "C4:2 D4" makes
// two notes of half a beat.
void AppendBars(Tune& tune, const std::vector<std::string>& words, int beatsPerBar, int ticksPerBeat) {
  int ticks = ticksPerBeat;
  int filled = 0;
  const auto closeBar = [&] {
    ++tune.bars;
    if (filled != beatsPerBar * ticksPerBeat) {
      throw std::runtime_error("bar " + std::to_string(tune.bars) + " has " + std::to_string(filled) +
                               " ticks");
    }
    filled = 0;
  };

  for (const std::string& word : words) {
    if (word == "|") {
      closeBar();
      continue;
    }
    const auto pieces = Split(word, ':');
    if (pieces.size() > 1) ticks = std::stoi(pieces[1]);
    const std::string& name = pieces.at(0);
    // Taken before this word's ticks are added. In the second bar of four beats, 6 ticks at 4 per
    // beat give 4 + 1.5 = 5.5 beats.
    const double start = tune.bars * beatsPerBar + static_cast<double>(filled) / ticksPerBeat;
    const double length = static_cast<double>(ticks) / ticksPerBeat;
    filled += ticks;

    if (name == "-") {
      if (tune.notes.empty()) throw std::runtime_error("a tie needs a note before it");
      // The note may lie in an earlier bar, so a tie can carry it over the bar line.
      tune.notes.back().length += length;
    } else if (name != "r") {
      const bool isOrnament = name.starts_with('~');
      tune.notes.push_back({start, length, ParsePitch(name.substr(isOrnament ? 1 : 0)), isOrnament});
    }
  }
  // The last bar has no bar line of its own. A "|" at the end would open another, empty bar, which
  // throws.
  closeBar();
}

}  // namespace songs
