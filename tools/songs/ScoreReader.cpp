/*
 * Turns a line-based text file into a Score. ReadScore splits each line at spaces and hands its
 * first word to ReadLine as the keyword, which fills the matching part of the Score. Keywords that
 * ReadLine doesn't know go to ReadSectionLine, which edits the most recently added section. The
 * file is read once from top to bottom, so whatever a line refers to must stand above it. Mistakes
 * are thrown as exceptions, and ReadScore adds the file and line to them.
 */
#include "ScoreReader.h"

#include <algorithm>
#include <fstream>

#include "Notation.h"

namespace songs {
namespace {

using Words = std::vector<std::string>;

// Each keyword maps to the member it fills, so ReadLine needs no branch per field; a new text or
// integer setting takes one more row.
const std::map<std::string, std::string Score::*> kTexts = {
    {"title", &Score::title}, {"band", &Score::band}, {"genre", &Score::genre}};
const std::map<std::string, int Score::*> kNumbers = {{"tempo", &Score::tempo},
                                                      {"beats", &Score::beatsPerBar},
                                                      {"ticks", &Score::ticksPerBeat},
                                                      {"price", &Score::price},
                                                      {"reach", &Score::reach}};
const std::map<std::string, Difficulty> kDifficulties = {
    {"easy", Difficulty::Easy}, {"medium", Difficulty::Medium}, {"hard", Difficulty::Hard}};
const std::map<std::string, double Track::*> kTrackAmounts = {
    {"level", &Track::level}, {"pan", &Track::pan}, {"reverb", &Track::reverb}, {"echo", &Track::echo},
    {"pump", &Track::pump},   {"cut", &Track::cut}, {"gate", &Track::gate},     {"strum", &Track::strum}};

// The count is clamped, so a line with too few words gives an empty list instead of an iterator
// past the end.
Words After(const Words& words, size_t count) {
  return {words.begin() + std::min(count, words.size()), words.end()};
}

std::string Join(const Words& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// Exactly one '=' splits a word into two pieces; "a=b=c" gives three and is rejected.
std::pair<std::string, std::string> KeyAndValue(const std::string& word) {
  const Words pieces = Split(word, '=');
  if (pieces.size() != 2) throw std::runtime_error("expected key=value, found '" + word + "'");
  return {pieces[0], pieces[1]};
}

Track ReadTrack(const Words& options) {
  Track track;
  for (const std::string& option : options) {
    const auto [key, value] = KeyAndValue(option);
    // Both keys set the same number and differ only in isKit, so if a line has both, the later one
    // wins.
    if (key == "program" || key == "kit") {
      track.program = std::stoi(value);
      track.isKit = key == "kit";
    } else if (key == "low") {
      track.low = ParsePitch(value);
    } else if (key == "octave") {
      track.octave = std::stoi(value);
    } else {
      track.*Named(kTrackAmounts, key, "track option") = std::stod(value);
    }
  }
  return track;
}

Groove ReadGroove(const Words& drums) {
  Groove groove;
  for (const std::string& drum : drums) {
    const auto [name, steps] = KeyAndValue(drum);
    groove[ParseDrum(name)] = ParseSteps(steps);
  }
  return groove;
}

Section ReadSection(const Score& score, const Words& words) {
  Section section;
  // Options apply from left to right. "like" replaces the whole section, so it belongs first: a
  // force or transpose to its left would be overwritten by the model's.
  for (const std::string& option : After(words, 1)) {
    const auto [key, value] = KeyAndValue(option);
    if (key == "like") {
      const auto model = std::ranges::find(score.sections, value, &Section::name);
      if (model == score.sections.end()) throw std::runtime_error("unknown section '" + value + "'");
      section = *model;
    } else if (key == "force") {
      // "60>90" gives 0.6 to 0.9. A lone "80" is both first and last piece, so the force stays at
      // 0.8.
      const Words ends = Split(value, '>');
      section.forceFrom = std::stod(ends.at(0)) / 100;
      section.forceTo = std::stod(ends.back()) / 100;
    } else if (key == "transpose") {
      section.transpose = std::stoi(value);
    } else {
      throw std::runtime_error("unknown section option '" + key + "'");
    }
  }
  // Set after the options because "like" also copies the model's name.
  section.name = words.at(0);
  return section;
}

void ReadSectionLine(const Score& score, Section& section, const std::string& keyword, const Words& words) {
  if (keyword == "chords") {
    // A section made with "like" already holds its model's bars; these replace them. "C,G Am"
    // makes two bars, the first with two chords.
    section.bars.clear();
    for (const std::string& bar : words) {
      auto& chords = section.bars.emplace_back();
      for (const std::string& chord : Split(bar, ',')) chords.push_back(ParseChord(chord));
    }
  } else if (keyword == "melody") {
    section.melody = words.at(0);
    section.melodyTracks = After(words, 1);
  } else if (keyword == "play") {
    for (const std::string& word : words) {
      const auto [track, material] = KeyAndValue(word);
      // Changes the material alone, so a fill or crash already on the track's line stays, unlike
      // the branch below, which replaces the whole line.
      section.lines[track].material = material;
    }
  } else {
    // The result is dropped; the call is here to check that the keyword names a track, so tracks
    // must be declared before the sections that use them.
    Named(score.tracks, keyword, "keyword or track");
    Line line;
    line.material = words.at(0);
    for (const std::string& option : After(words, 1)) {
      if (option == "crash") {
        line.crash = true;
      } else {
        line.fill = option;
      }
    }
    section.lines[keyword] = line;
  }
}

// Score keywords are tested first and work even below a section. A track that shares its name with
// one can't start a section line, but "play" can still reach it.
void ReadLine(Score& score, const std::string& keyword, const Words& words) {
  if (kTexts.contains(keyword)) {
    score.*kTexts.at(keyword) = Join(words);
  } else if (kNumbers.contains(keyword)) {
    score.*kNumbers.at(keyword) = std::stoi(words.at(0));
  } else if (keyword == "video") {
    score.video = true;
  } else if (keyword == "difficulty") {
    score.difficulty = Named(kDifficulties, words.at(0), "difficulty");
  } else if (keyword == "stage") {
    score.stage = words.at(0);
    score.plainStage = words.at(1);
  } else if (keyword == "swing") {
    score.swing = std::stod(words.at(0));
  } else if (keyword == "track") {
    score.tracks[words.at(0)] = ReadTrack(After(words, 1));
  } else if (keyword == "tune") {
    // Uses the metre read so far, so "beats" and "ticks" must come before the tunes. Further lines
    // with the same name add to that tune, while a repeated track, pattern or groove replaces the
    // earlier one.
    AppendBars(score.tunes[words.at(0)], After(words, 1), score.beatsPerBar, score.ticksPerBeat);
  } else if (keyword == "pattern") {
    score.patterns[words.at(0)] = ParseSteps(words.at(1));
  } else if (keyword == "groove") {
    score.grooves[words.at(0)] = ReadGroove(After(words, 1));
  } else if (keyword == "section") {
    score.sections.push_back(ReadSection(score, words));
  } else if (!score.sections.empty()) {
    ReadSectionLine(score, score.sections.back(), keyword, words);
  } else {
    throw std::runtime_error("unknown keyword '" + keyword + "'");
  }
}

}  // namespace

Score ReadScore(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("cannot read " + file.string());

  Score score;
  // stoi stops at the first non-digit, so "12-name.score" gives 12.
  score.id = std::stoi(file.filename().string());
  int number = 0;
  for (std::string line; std::getline(stream, line);) {
    // Blank and comment lines count too, so the number in an error matches the one an editor
    // shows.
    ++number;
    const Words words = Split(line, ' ');
    if (words.empty() || words.front().starts_with('#')) continue;
    try {
      ReadLine(score, words.front(), After(words, 1));
    } catch (const std::exception& error) {
      throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + error.what());
    }
  }
  return score;
}

}  // namespace songs
