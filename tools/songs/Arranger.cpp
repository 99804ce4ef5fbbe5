/*
 * Turns a score into timed notes for each track, plus the melody and the length of the song. Run
 * goes through the sections in order; each plays its melody and then its lines, and firstBeat_
 * carries the beats already passed. Drum kits play grooves, while other tracks play a step pattern
 * or a tune. Every note ends in Sound, which applies pitch shifts, swing, unevenness and length.
 * The random numbers are drawn there in order of the calls, so changing that order changes the
 * velocities.
 */
#include "Arranger.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "Notation.h"

namespace songs {
namespace {

// The game starts the music over about this long after the last note.
constexpr double kRingOutSeconds = 2.4;
// Strengths on the MIDI velocity scale, before the section's dynamics and the unevenness are
// applied.
constexpr double kAccent = 116;
constexpr double kNormal = 98;
constexpr double kSoft = 70;
constexpr double kMelody = 108;
// A muted step sounds for this part of its written length.
constexpr double kMutedShare = 0.5;
constexpr int kFifth = 7;

// The lowest pitch of that class that is not under `low`. The second remainder is needed because
// the first can be negative: for class 0 and low 40, -40 % 12 is -4, which becomes 8 and gives 48.
int AtOrAbove(int pitchClass, int low) { return low + ((pitchClass - low) % kOctave + kOctave) % kOctave; }

// Every chord sits in the octave above `low`, so its voices move by small steps from one chord to the next.
std::vector<int> Voicing(const Chord& chord, int low) {
  constexpr size_t kMostVoices = 4;
  std::vector<int> pitches;
  for (const int interval : chord.intervals) pitches.push_back(AtOrAbove(chord.root + interval, low));
  // This must come before the sort, while the root is still in front.
  if (pitches.size() > kMostVoices) pitches.erase(pitches.begin());  // the bass has the root
  std::ranges::sort(pitches);
  return pitches;
}

std::vector<int> StepPitches(char step, const Chord& chord, const Chord& next, int low) {
  const int root = AtOrAbove(chord.root, low);
  const int bass = AtOrAbove(chord.bass, low);
  if (step >= 'a' && step <= 'h') {
    const auto voicing = Voicing(chord, low);
    // Letters beyond the last voice start again an octave higher: with three voices, 'd' is the
    // lowest voice plus one octave.
    const auto [octaves, voice] = std::div(step - 'a', static_cast<int>(voicing.size()));
    return {voicing[voice] + kOctave * octaves};
  }
  switch (step) {
    case 'X':
    case 'x':
    case 'o': return Voicing(chord, low);
    case 'p': return {root, root + kFifth, root + kOctave};
    case 'm': return {root, root + kFifth};
    case '1': return {bass};
    case '3': return {root + chord.intervals[1]};
    case '5': return {root + chord.intervals[2]};
    case '6': return {root + kFifth + 2};
    // A chord of three notes has no seventh, so the octave stands in.
    case '7': return {root + (chord.intervals.size() > 3 ? chord.intervals[3] : kOctave)};
    case '8': return {bass + kOctave};
    // A semitone below the bass of the chord that follows, to lead into it.
    case '<': return {AtOrAbove(next.bass, low) - 1};
    default: throw std::runtime_error(std::string("unknown step '") + step + "'");
  }
}

double StepVelocity(char step) {
  if (step == 'X') return kAccent;
  return step == 'o' || step == 'm' ? kSoft : kNormal;
}

double DrumVelocity(char step) {
  constexpr double kQuietest = 40;
  // Digits grade the stroke evenly from 40 to 116, so '5' gives 78.
  if (step >= '1' && step <= '9') return std::lerp(kQuietest, kAccent, (step - '1') / 8.0);
  return StepVelocity(step);
}

class Arranger {
 public:
  explicit Arranger(const Score& score) : score_(score) {}

  // Works once per object, since the results and the beat count are not reset.
  Performance Run() {
    for (index_ = 0; index_ < score_.sections.size(); ++index_) {
      PlayMelody();
      for (const auto& [track, line] : Current().lines) PlayLine(track, line);
      firstBeat_ += Beats();
    }
    if (result_.melody.empty()) throw std::runtime_error("the score has no melody");
    // Measured from the start of the last melody note, not its end: a start at 60 seconds gives
    // 62.4.
    result_.seconds = result_.melody.back().start + kRingOutSeconds;
    return result_;
  }

 private:
  const Section& Current() const { return score_.sections[index_]; }
  int Bars() const { return static_cast<int>(Current().bars.size()); }
  int Beats() const { return Bars() * score_.beatsPerBar; }
  // The dynamics move evenly across the section; `beat` counts from the section's start.
  double Force(double beat) const {
    return std::lerp(Current().forceFrom, Current().forceTo, beat / Beats());
  }

  double Seconds(double beat) const {
    // Swing moves the middle of each eighth, while whole eighths stay in place. With swing 0.6,
    // beat 0.25 is half an eighth and lands at 0.3 of a beat; 0.5 would be straight.
    const double eighths = (firstBeat_ + beat) * 2;
    const double whole = std::floor(eighths);
    const double part = eighths - whole;
    const double swung =
        part < 0.5 ? std::lerp(0.0, score_.swing, part * 2) : std::lerp(score_.swing, 1.0, part * 2 - 1);
    return (whole + swung) / 2 * score_.SecondsPerBeat();
  }

  const Chord& ChordAt(double beat) const {
    // The end of a section looks ahead to the next one's first chord, which leading notes need.
    // The last section falls back on its own first chord.
    if (beat >= Beats())
      return score_.sections[std::min(index_ + 1, score_.sections.size() - 1)].bars.at(0).at(0);
    const double bars = beat / score_.beatsPerBar;
    const auto& chords = Current().bars[static_cast<size_t>(bars)];
    // The chords of a bar share it equally: beat 3 of a four-beat bar with two chords gives 0.75 *
    // 2 = 1.5, the second chord.
    return chords[static_cast<size_t>((bars - std::floor(bars)) * chords.size())];
  }

  void Sound(const std::string& name, double beat, double beats, int pitch, double velocity,
             double delay = 0) {
    const Track& track = Named(score_.tracks, name, "track");
    // On a kit the pitch selects the drum, so it must not be shifted.
    if (!track.isKit) pitch += Current().transpose + kOctave * track.octave;
    // No player strikes twice alike, and none strikes as hard off the beat.
    constexpr int kUnevenness = 4;
    constexpr int kOffBeatDrop = 5;
    // Adds -4 to 4. The generator starts from its default seed, so the same score gives the same
    // performance each time.
    velocity += static_cast<int>(random_() % (2 * kUnevenness + 1)) - kUnevenness;
    if (beat != std::floor(beat)) velocity -= kOffBeatDrop;
    // Taken from the swung times, so that notes still meet when swing moves them.
    const double length = (Seconds(beat + beats) - Seconds(beat)) * track.gate;
    // The delay is also taken off the length, so strummed voices start one after another but end
    // together.
    result_.tracks[name].push_back({Seconds(beat) + delay, std::max(length - delay, 0.03), pitch,
                                    std::clamp(static_cast<int>(velocity), 1, 127)});
  }

  const Tune& SectionTune(const std::string& name) const {
    const Tune& tune = Named(score_.tunes, name, "tune");
    // A tune is neither repeated nor cut, so its length must match the section's exactly.
    if (tune.bars != Bars())
      throw std::runtime_error("tune '" + name + "' does not fit section " + Current().name);
    return tune;
  }

  void PlayMelody() {
    if (Current().melody.empty()) return;
    for (const TuneNote& note : SectionTune(Current().melody).notes) {
      // The melody follows the dynamics only in part: the player must always hear it.
      const double velocity = kMelody * std::lerp(Force(note.start), 1.0, 0.5);
      for (const std::string& track : Current().melodyTracks) {
        Sound(track, note.start, note.length, note.pitch, note.isOrnament ? velocity * 0.85 : velocity);
      }
      // Ornaments are heard but stay out of the reported melody, and so cannot set the song's
      // length.
      if (note.isOrnament) continue;
      const double start = Seconds(note.start);
      // Holds the full written length and the section's transposition, without any track's gate or
      // octave.
      result_.melody.push_back({start, Seconds(note.start + note.length) - start,
                                note.pitch + Current().transpose, static_cast<int>(index_)});
    }
  }

  // A pattern wins over a tune of the same name. Tunes played here are accompaniment and are not
  // added to the reported melody.
  void PlayLine(const std::string& track, const Line& line) {
    if (Named(score_.tracks, track, "track").isKit) {
      PlayDrums(track, line);
    } else if (score_.patterns.contains(line.material)) {
      PlayPattern(track, score_.patterns.at(line.material));
    } else {
      for (const TuneNote& note : SectionTune(line.material).notes) {
        Sound(track, note.start, note.length, note.pitch, kNormal * Force(note.start));
      }
    }
  }

  void PlayPattern(const std::string& name, const Steps& pattern) {
    const Track& track = score_.tracks.at(name);
    for (int bar = 0; bar < Bars(); ++bar) {
      // A pattern shorter than the section starts over, so it needs at least one bar.
      const std::string& steps = pattern[bar % pattern.size()];
      const auto beatOf = [&](size_t step) {
        return (bar + static_cast<double>(step) / steps.size()) * score_.beatsPerBar;
      };
      // Kept across bars, so a bar that opens with '-' strikes the last step again.
      char step = '.';
      for (size_t from = 0, to = 0; from < steps.size(); from = to) {
        // A hold ends where the chord changes, and is struck again there.
        const Chord& chord = ChordAt(beatOf(from));
        to = from + 1;
        while (to < steps.size() && steps[to] == '-' && ChordAt(beatOf(to)) == chord) ++to;
        // When a chord change cuts a hold, the loop resumes on a '-', and the old step is struck
        // on the new chord. With "x---" and a change at the third step, strokes fall on the first
        // and third.
        if (steps[from] != '-') step = steps[from];
        if (step == '.') continue;

        const double beats = (beatOf(to) - beatOf(from)) * (step == 'm' ? kMutedShare : 1);
        double delay = 0;
        for (const int pitch : StepPitches(step, chord, ChordAt(beatOf(to)), track.low)) {
          Sound(name, beatOf(from), beats, pitch, StepVelocity(step) * Force(beatOf(from)), delay);
          delay += track.strum;
        }
      }
    }
  }

  void PlayDrums(const std::string& track, const Line& line) {
    if (line.crash) Sound(track, 0, score_.beatsPerBar, ParseDrum("crash"), kNormal * Force(0));
    for (int bar = 0; bar < Bars(); ++bar) {
      // In the last bar the fill replaces the groove.
      const bool isFill = bar == Bars() - 1 && !line.fill.empty();
      for (const auto& [drum, bars] : Named(score_.grooves, isFill ? line.fill : line.material, "groove")) {
        // A fill is indexed by the section's bar too: in bar 8, a fill of two bars plays its
        // second.
        const std::string& steps = bars[bar % bars.size()];
        for (size_t step = 0; step < steps.size(); ++step) {
          if (steps[step] == '.') continue;
          // A stroke lasts until the next one on the same drum, or to the end of the bar when none
          // follows.
          const size_t next = std::min(steps.find_first_not_of('.', step + 1), steps.size());
          const double beatsPerStep = static_cast<double>(score_.beatsPerBar) / steps.size();
          const double beat = bar * score_.beatsPerBar + step * beatsPerStep;
          Sound(track, beat, (next - step) * beatsPerStep, drum, DrumVelocity(steps[step]) * Force(beat));
        }
      }
    }
  }

  // A reference, so the score must outlive this object.
  const Score& score_;
  Performance result_;
  size_t index_ = 0;
  int firstBeat_ = 0;
  std::minstd_rand random_;
};

}  // namespace

// A new arranger for each call keeps calls independent of one another.
Performance Arrange(const Score& score) { return Arranger(score).Run(); }

}  // namespace songs
