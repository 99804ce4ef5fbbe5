// A song as its score file describes it. README.md explains each field's notation.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace songs {

enum class Difficulty { Easy = 1, Medium = 2, Hard = 3 };

// One instrument and its place in the mix.
struct Track {
  int program = 0;
  bool isKit = false;
  double level = 0;  // loudness in LU against the other tracks
  double pan = 0;    // -1 left to 1 right
  double reverb = 0.3;
  double echo = 0;
  double pump = 0;     // how far the track ducks on every beat
  double cut = 0;      // hertz below which the track is thinned out
  double gate = 0.92;  // the part of its written length for which a note sounds
  double strum = 0;    // seconds between the notes of a chord
  int low = 55;        // the lowest pitch of its chords and roots
  int octave = 0;
};

struct Chord {
  int root = 0;  // pitch classes
  int bass = 0;
  std::vector<int> intervals;

  bool operator==(const Chord&) const = default;
};

struct TuneNote {
  double start = 0;  // beats
  double length = 0;
  int pitch = 0;
  bool isOrnament = false;  // heard, but left out of the chart
};

struct Tune {
  std::vector<TuneNote> notes;
  int bars = 0;
};

// One text per bar, whose characters divide the bar evenly.
using Steps = std::vector<std::string>;
// The steps of each drum, by its General MIDI key.
using Groove = std::map<int, Steps>;

// What one track plays during a section.
struct Line {
  std::string material;  // a tune, pattern or groove
  std::string fill;      // the groove of the last bar
  bool crash = false;
};

struct Section {
  std::string name;
  std::vector<std::vector<Chord>> bars;
  double forceFrom = 1;
  double forceTo = 1;
  int transpose = 0;
  std::string melody;
  std::vector<std::string> melodyTracks;
  std::map<std::string, Line> lines;
};

struct Score {
  int id = 0;
  std::string title;
  std::string band;
  std::string genre;
  std::string stage;
  std::string plainStage;
  Difficulty difficulty = Difficulty::Easy;
  int price = 0;       // 0: free, unless it is unlocked by a video
  bool video = false;  // unlocked by a rewarded video
  int reach = 4;       // the widest jump of the chart, in lanes
  int tempo = 120;
  int beatsPerBar = 4;
  int ticksPerBeat = 4;
  double swing = 0.5;  // the share of an eighth note that its first sixteenth takes
  std::map<std::string, Track> tracks;
  std::map<std::string, Tune> tunes;
  std::map<std::string, Steps> patterns;
  std::map<std::string, Groove> grooves;
  std::vector<Section> sections;

  double SecondsPerBeat() const { return 60.0 / tempo; }
};

}  // namespace songs
