#include "Chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

namespace songs {
namespace {

constexpr int kLanes = 5;
constexpr double kSegmentSeconds = 0.1;
constexpr double kShortestGap = 0.15;
constexpr double kHeldBeats = 2;
constexpr double kForbidden = std::numeric_limits<double>::infinity();

// The time that a jump of two lanes is given.
double JumpSeconds(const Score& score) { return score.difficulty == Difficulty::Easy ? 0.5 : 0.25; }

Difficulty Rate(double notesPerSecond) {
  if (notesPerSecond <= 1.75) return Difficulty::Easy;
  return notesPerSecond < 2.5 ? Difficulty::Medium : Difficulty::Hard;
}

// A long note lets go early enough for a jump. It ends just short of a whole segment, because the game rounds
// up.
double Hold(const Score& score, const MelodyNote& note, double nextStart) {
  constexpr double kSlack = 0.01;
  if (note.length + kSlack < kHeldBeats * score.SecondsPerBeat()) return 0;
  const double room = std::min(note.length, nextStart - note.start - JumpSeconds(score));
  return std::floor(room / kSegmentSeconds) * kSegmentSeconds - kSlack;
}

// Each section spreads its own pitches evenly from the left lane to the right one.
std::vector<double> IdealLanes(const std::vector<MelodyNote>& melody) {
  std::map<int, std::set<int>> pitchesBySection;
  for (const MelodyNote& note : melody) pitchesBySection[note.section].insert(note.pitch);

  std::vector<double> lanes;
  for (const MelodyNote& note : melody) {
    const auto& pitches = pitchesBySection[note.section];
    const double rank = std::distance(pitches.begin(), pitches.find(note.pitch));
    lanes.push_back((rank + 0.5) / pitches.size() * kLanes - 0.5);
  }
  return lanes;
}

double MoveCost(const Score& score, const ChartNote& from, const ChartNote& to, int move) {
  // Standing still while the melody moves is allowed, but is worse than being a lane off.
  constexpr double kStandingCost = 1.5;
  constexpr double kRoundingMargin = 0.002;
  const int interval = to.pitch - from.pitch;
  if (move == 0) return interval == 0 ? 0 : kStandingCost;
  if (move * interval <= 0) return kForbidden;
  const double seconds = to.start - from.start - from.hold - kRoundingMargin;
  const double reach = std::min<double>(score.reach, 2 * seconds / JumpSeconds(score));
  return std::abs(move) <= reach ? 0 : kForbidden;
}

// The cheapest path through the lanes: near the ideal ones, never against the melody, never too fast.
void AssignLanes(const Score& score, const std::vector<double>& ideal, Chart& chart) {
  std::vector<std::array<int, kLanes>> cameFrom(chart.size());
  std::array<double, kLanes> costs;
  costs.fill(kForbidden);
  costs[kLanes / 2] = 0;  // the first note falls where the animal stands

  for (size_t i = 1; i < chart.size(); ++i) {
    std::array<double, kLanes> next;
    next.fill(kForbidden);
    for (int lane = 0; lane < kLanes; ++lane) {
      for (int before = 0; before < kLanes; ++before) {
        const double cost = costs[before] + MoveCost(score, chart[i - 1], chart[i], lane - before) +
                            std::pow(lane - ideal[i], 2);
        if (cost >= next[lane]) continue;
        next[lane] = cost;
        cameFrom[i][lane] = before;
      }
    }
    costs = next;
  }

  int lane = static_cast<int>(std::ranges::min_element(costs) - costs.begin());
  for (size_t i = chart.size(); i-- > 0;) {
    chart[i].lane = lane;
    lane = cameFrom[i][lane];
  }
}

}  // namespace

Chart MakeChart(const Score& score, const std::vector<MelodyNote>& melody) {
  Chart chart;
  for (size_t i = 0; i + 1 < melody.size(); ++i) {
    const double nextStart = melody[i + 1].start;
    if (nextStart - melody[i].start < kShortestGap) {
      throw std::runtime_error("the note at " + std::to_string(nextStart) +
                               " s comes too soon: make one an ornament");
    }
    chart.push_back({melody[i].start, Hold(score, melody[i], nextStart), melody[i].pitch});
  }
  // The level repeats as soon as its last note starts, so that one is short.
  chart.push_back({melody.back().start, 0, melody.back().pitch});
  AssignLanes(score, IdealLanes(melody), chart);

  if (Rate(NotesPerSecond(chart)) != score.difficulty) {
    throw std::runtime_error(std::to_string(NotesPerSecond(chart)) +
                             " notes per second do not fit the difficulty");
  }
  return chart;
}

double NotesPerSecond(const Chart& chart) { return chart.size() / (chart.back().start + kSegmentSeconds); }

int CountSegments(const Chart& chart) {
  int count = 0;
  for (const ChartNote& note : chart)
    count += std::max(1, static_cast<int>(std::ceil(note.hold / kSegmentSeconds)));
  return count;
}

}  // namespace songs
