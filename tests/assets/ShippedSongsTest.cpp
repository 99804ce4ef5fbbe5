// Checks the shipped songs: each chart is fair to play, agrees with its music and is listed in the catalogue.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sndfile.hh>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/device/Resources.h"

namespace {

using nlohmann::json;
using Row = std::map<std::string, std::string>;

const std::filesystem::path kAssets = Resources::ShippedFolder();
// Settings and table must both have this many songs, the free ones first. Adding a song means
// changing these numbers and the totals in the catalogue test.
constexpr int kSongCount = 12;
constexpr int kFreeSongs = 3;
constexpr int kEasy = 1;

struct Note {
  double start = 0;
  double end = 0;  // equals `start` for a short note
  int lane = 0;
  int pitch = 0;
};

// A missing file reads as empty text, which the parser rejects with an exception, so the test
// fails rather than going on without data.
json ReadJson(const std::string& path) { return json::parse(std::ifstream(kAssets / path)); }

json Levels() { return ReadJson("settings/levels.json").at("levelAssets"); }

// The added comma keeps an empty last field: "a,," becomes "a,,,", which yields "a" and two empty
// fields, where getline alone would yield one. Quotes have no meaning here, so a field can't
// contain a comma.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream stream(line + ",");
  for (std::string field; std::getline(stream, field, ',');) fields.push_back(field);
  return fields;
}

std::vector<Row> ReadTable(const std::string& name) {
  std::ifstream file(kAssets / "tables" / name);
  std::string line;
  std::getline(file, line);
  const auto columns = Fields(line);
  std::getline(file, line);  // the columns' types
  std::vector<Row> rows;
  while (std::getline(file, line)) {
    const auto fields = Fields(line);
    // Reports a row of the wrong width with its text, before `at` throws on one that is too short.
    EXPECT_EQ(fields.size(), columns.size()) << line;
    Row& row = rows.emplace_back();
    for (size_t i = 0; i < columns.size(); ++i) row[columns[i]] = fields.at(i);
  }
  return rows;
}

std::vector<Note> ReadChart(const std::string& path) {
  constexpr int kFirstLaneBlock = 15;
  const json track = ReadJson(path).at("gameData");
  EXPECT_GT(track.at("BPM").get<int>(), 0);
  std::vector<Note> chart;
  for (const json& entry : track.at("notes")) {
    EXPECT_EQ(entry.at("name"), "dino");
    const json& children = entry.at("notes");
    // A long note ends when its last child appears; without children the entry's own time serves
    // as the end, equal to the start. Block 15 becomes lane 0 and block 19 lane 4.
    chart.push_back({.start = entry.at("timeAppear"),
                     .end = (children.empty() ? entry : children.back()).at("timeAppear"),
                     .lane = entry.at("block").get<int>() - kFirstLaneBlock,
                     .pitch = std::stoi(entry.at("param").get<std::string>())});
  }
  return chart;
}

// Rates a chart by its density: 100 notes, the last at 49.9 s, give 100 / 50 = 2 a second and
// difficulty 2. Exactly 1.75 is still easy and exactly 2.5 is already 3. The chart must not be
// empty. The 0.1 keeps the divisor above zero for a note at 0.
int DifficultyOf(const std::vector<Note>& chart) {
  const double notesPerSecond = static_cast<double>(chart.size()) / (chart.back().start + 0.1);
  if (notesPerSecond <= 1.75) return kEasy;
  return notesPerSecond < 2.5 ? 2 : 3;
}

// A song reduced to the energy of its lows, mids and highs in each hop of about 3 ms.
struct Envelope {
  std::array<std::vector<double>, 3> bands;
  double hopSeconds = 0;
  double seconds = 0;
  float peak = 0;
};

// Two simple low-pass filters split the sound: the slower one gives the lows, the difference
// between the two the mids, and what the faster one leaves out the highs. The coefficients fit
// 44100 Hz, where 0.3 cuts near 2500 Hz; at another rate the limits move in proportion.
Envelope Decode(const std::string& path) {
  constexpr int kHopFrames = 128;
  constexpr float kBelow400Hertz = 0.055f;
  constexpr float kBelow2500Hertz = 0.3f;
  SndfileHandle file((kAssets / path).string());
  // The loop below reads `hop` as pairs of left and right, so any other channel count would mix up
  // samples.
  if (file.error() || file.channels() != 2) throw std::runtime_error("not a stereo sound: " + path);

  Envelope envelope;
  envelope.hopSeconds = static_cast<double>(kHopFrames) / file.samplerate();
  float hop[kHopFrames * 2];
  // The filters' states live across hops. Restarting them at zero would put a false jump at the
  // start of each hop.
  float low = 0;
  float lowAndMid = 0;
  float peakSquared = 0;
  // A last hop that is not full is dropped, so `seconds` can fall short by less than one hop.
  while (file.readf(hop, kHopFrames) == kHopFrames) {
    float lows = 0;
    float mids = 0;
    float highs = 0;
    for (int i = 0; i < kHopFrames * 2; i += 2) {
      const float left = hop[i];
      const float right = hop[i + 1];
      // The peak is taken per channel, since the sum of two channels can exceed 1 without either
      // of them doing so. Squares spare a call of abs for each sample.
      if (left * left > peakSquared) peakSquared = left * left;
      if (right * right > peakSquared) peakSquared = right * right;
      const float sample = left + right;
      low += kBelow400Hertz * (sample - low);
      lowAndMid += kBelow2500Hertz * (sample - lowAndMid);
      lows += low * low;
      mids += (lowAndMid - low) * (lowAndMid - low);
      highs += (sample - lowAndMid) * (sample - lowAndMid);
    }
    envelope.bands[0].push_back(lows);
    envelope.bands[1].push_back(mids);
    envelope.bands[2].push_back(highs);
    envelope.seconds += envelope.hopSeconds;
  }
  envelope.peak = std::sqrt(peakSquared);
  return envelope;
}

// The moments at which some band gets clearly louder, and more so than at any moment nearby.
std::vector<double> FindOnsets(const Envelope& envelope) {
  constexpr int kWindowHops = 10;
  constexpr int kNearbyHops = 17;
  constexpr double kClearRise = 1.6;
  // Keeps the quotient finite after silence and stops faint noise from counting: a rise from 0 to
  // 0.001 gives 1, below 1.6.
  constexpr double kSilence = 1e-3;
  const int hops = static_cast<int>(envelope.bands[0].size());

  std::vector<double> rises(hops);
  for (const auto& band : envelope.bands) {
    std::vector<double> sums(hops);
    // Running sums give the energy of any window by one subtraction, whatever its length.
    std::partial_sum(band.begin(), band.end(), sums.begin());
    for (int hop = kWindowHops; hop + kWindowHops < hops; ++hop) {
      const double before = sums[hop] - sums[hop - kWindowHops];
      const double after = sums[hop + kWindowHops] - sums[hop];
      // Keeps the strongest rise of the three bands, so a high sound counts even while a loud bass
      // stays level.
      rises[hop] = std::max(rises[hop], after / (before + kSilence));
    }
  }

  std::vector<double> onsets;
  for (int hop = kNearbyHops; hop + kNearbyHops < hops; ++hop) {
    if (rises[hop] < kClearRise) continue;
    // The first of equal maxima is returned, so a flat top gives one onset and not several. The
    // loop's limits keep both ends of the range inside the vector.
    if (std::max_element(&rises[hop - kNearbyHops], &rises[hop + kNearbyHops]) != &rises[hop]) continue;
    // `before` includes the hop itself and `after` begins with the next one, so the rise lies at
    // the start of hop + 1.
    onsets.push_back((hop + 1) * envelope.hopSeconds);
  }
  return onsets;
}

// Gives the share of notes with an onset within 25 ms. A note at 2 s with a shift of 0.1 looks
// from 2.075 to 2.125.
double ShareOnOnsets(const std::vector<Note>& chart, const std::vector<double>& onsets, double shift) {
  constexpr double kTolerance = 0.025;
  const auto count = std::ranges::count_if(chart, [&](const Note& note) {
    // Finds the first onset that is not too early; if that one is too late, none fits. The search
    // needs sorted onsets, as FindOnsets returns them.
    const auto onset = std::ranges::lower_bound(onsets, note.start + shift - kTolerance);
    return onset != onsets.end() && *onset <= note.start + shift + kTolerance;
  });
  return static_cast<double>(count) / static_cast<double>(chart.size());
}

class ShippedSong : public testing::TestWithParam<int> {
 protected:
  // Must stay above `chart`, whose initialiser reads it. The parameter counts from 1, the list
  // from 0.
  const json level = Levels().at(GetParam() - 1);
  const std::vector<Note> chart = ReadChart(level.at("textAsset"));
};

TEST_P(ShippedSong, ChartFollowsTheMelodyAndIsFairToPlay) {
  ASSERT_FALSE(chart.empty());
  EXPECT_GE(chart.front().start, 2);
  EXPECT_LE(chart.front().start, 6);
  EXPECT_EQ(chart.back().end, chart.back().start)
      << "the level repeats before a last long note could be caught";
  EXPECT_TRUE(std::ranges::any_of(chart, [](const Note& note) { return note.end > note.start; }));

  // Sets the time for a move of two lanes. With a gap of 0.3 s an easy chart allows 2 * 0.3 / 0.5
  // = 1.2, so one lane; a harder one allows 2.4, so two.
  const double twoLaneSeconds = DifficultyOf(chart) == kEasy ? 0.5 : 0.25;
  std::set<int> lanes = {chart.front().lane};
  for (size_t i = 1; i < chart.size(); ++i) {
    const Note& before = chart[i - 1];
    const Note& note = chart[i];
    // Measured from the end of the note before, so holding a long note doesn't count as time to
    // move.
    const double gap = note.start - before.end;
    const int move = note.lane - before.lane;
    lanes.insert(note.lane);
    EXPECT_GE(note.end, note.start);
    EXPECT_GE(gap, 0.15) << "crowded at " << note.start;
    EXPECT_LE(std::abs(move), 2 * gap / twoLaneSeconds) << "too fast a jump at " << note.start;
    // The product is positive when lane and pitch move the same way: two lanes right with a higher
    // pitch passes, with a lower or equal one fails. Staying in the lane is right at any pitch.
    EXPECT_TRUE(move == 0 || move * (note.pitch - before.pitch) > 0)
        << "against the melody at " << note.start;
  }
  // All five lanes must be used, and a block outside 15 to 19 would show up here as a foreign
  // lane.
  EXPECT_EQ(lanes, (std::set{0, 1, 2, 3, 4}));
}

TEST_P(ShippedSong, MusicSoundsWhenTheNotesAreDue) {
  const Envelope music = Decode(level.at("audio"));
  EXPECT_GE(music.seconds, 60);
  EXPECT_LE(music.seconds, 100);
  EXPECT_NEAR(music.seconds - chart.back().start, 2, 0.5)
      << "the ending must ring out before the level repeats";
  EXPECT_LT(music.peak, 1);

  const auto onsets = FindOnsets(music);
  // Five notes in a hundred may miss an onset. The shifts below are 0.1 s, four times the
  // tolerance, so a note matches there just by meeting some other sound.
  EXPECT_GE(ShareOnOnsets(chart, onsets, 0), 0.95);
  // The same measure must turn down a chart that is out of step.
  EXPECT_LT(ShareOnOnsets(chart, onsets, 0.1), 0.8);
  EXPECT_LT(ShareOnOnsets(chart, onsets, -0.1), 0.8);
}

INSTANTIATE_TEST_SUITE_P(All, ShippedSong, testing::Range(1, kSongCount + 1),
                         testing::PrintToStringParamName());

TEST(ShippedSongs, CatalogueListsThePackedLevels) {
  const json levels = Levels();
  const auto songs = ReadTable("SongData.csv");
  // Asserted, not expected, because the loop indexes both lists up to kSongCount.
  ASSERT_EQ(levels.size(), size_t{kSongCount});
  ASSERT_EQ(songs.size(), levels.size());

  std::map<int, int> songsByDifficulty, songsByUnlock;
  // Pairs the lists by position, so the table must keep the order of the levels.
  for (int i = 0; i < kSongCount; ++i) {
    const json& level = levels[i];
    const Row& song = songs[i];
    SCOPED_TRACE(song.at("songName"));
    EXPECT_EQ(level.at("ID"), std::stoi(song.at("ID")));
    EXPECT_EQ(level.at("name"), song.at("songName"));
    EXPECT_EQ(level.at("audio"), song.at("linkMP3"));
    EXPECT_EQ(level.at("textAsset"), song.at("linkConfig"));

    // The menu's Songs list sells from the level list, Discovery from the catalogue: one price, one way.
    EXPECT_EQ(level.at("unlockType"), std::stoi(song.at("unlockType")));
    EXPECT_EQ(level.at("coinToUnlock"), std::stoi(song.at("coinToUnlock")));
    // The free songs must be exactly the first three, and the next check allows a price other than
    // 0 just where the type is 2.
    EXPECT_EQ(song.at("unlockType") == "1", i < kFreeSongs);
    EXPECT_EQ(song.at("unlockType") == "2", song.at("coinToUnlock") != "0");
    ++songsByUnlock[std::stoi(song.at("unlockType"))];

    const int difficulty = DifficultyOf(ReadChart(song.at("linkConfig")));
    // Computed from the chart, so editing a chart's notes can require a new Difficulty in the
    // table.
    EXPECT_EQ(std::stoi(song.at("Difficulty")), difficulty);
    ++songsByDifficulty[difficulty];
  }
  EXPECT_EQ(songsByDifficulty, (std::map<int, int>{{1, 4}, {2, 5}, {3, 3}}));
  // Free, for diamonds or coins, and for a video.
  EXPECT_EQ(songsByUnlock, (std::map<int, int>{{1, kFreeSongs}, {2, 5}, {3, 4}}));
}

TEST(ShippedSongs, EveryGenreOfTheDayHasASongAndEveryBandAPicture) {
  std::string genres;
  for (const Row& song : ReadTable("SongData.csv")) {
    // The space keeps the end of one genre and the start of the next from forming a word. The
    // search is for parts of words, so "Blues" satisfies "blue".
    genres += song.at("genre") + " ";
    EXPECT_TRUE(exists(kAssets / "art/artists" / (song.at("singer") + ".svg"))) << song.at("singer");
  }
  // tolower is undefined for negative values, which a plain char can hold, hence the unsigned
  // parameter.
  std::ranges::transform(genres, genres.begin(), [](unsigned char letter) { return std::tolower(letter); });
  for (const char* word : {"edm", "hiphop", "rnb", "blue", "electro", "trap", "house", "rock", "classic",
                           "acoustic", "monstercat"}) {
    EXPECT_NE(genres.find(word), std::string::npos) << word;
  }
}

}  // namespace
