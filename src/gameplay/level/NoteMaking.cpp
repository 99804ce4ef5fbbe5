#include "gameplay/level/NoteMaking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

int NoteMaking::SegmentCount(float duration) {
  if (!(duration > 0)) return 0;
  // In floats, as play has always counted. A count past an int's is refused as too many in any case.
  const float count = std::ceil(duration / NoteData::kSegmentSeconds);
  return count < float(std::numeric_limits<int>::max()) ? int(count) : std::numeric_limits<int>::max();
}

bool NoteMaking::CanBeReached(NoteData::Line lane) {
  return int(lane) >= int(NoteData::Line::Line1) - 1 && int(lane) <= int(NoteData::Line::Line5) + 1;
}

double NoteMaking::HeightAt(float timeAppear, int index, double clock) const {
  const double secondsAhead = timeAppear + double(NoteData::kSegmentSeconds) * index - clock;
  return secondsAhead * dropSpeed;
}

int NoteMaking::FirstMade(float timeAppear, int count, double clock) const {
  const auto isPast = [&](int index) { return HeightAt(timeAppear, index, clock) < -catchDepth; };
  // A later segment stands higher: the past ones come first.
  const auto indices = std::views::iota(0, std::max(count, 0));
  return int(std::ranges::partition_point(indices, isPast) - indices.begin());
}

bool NoteMaking::IsMade(const NoteData& note) const {
  const int count = SegmentCount(note.duration);
  return std::ranges::any_of(passStarts,
                             [&](double start) { return FirstMade(note.timeAppear, count, start) < count; });
}
