// What play makes of a level's notes: which of their segments, where they stand, and whether the animal can
// reach their lane. The spawner makes what this says, and a level's check refuses what it says cannot be
// played.
#pragma once

#include <array>
#include <limits>

#include "gameplay/level/LevelData.h"

struct NoteMaking {
  using NoteData = LevelData::NoteData;

  /// World units a second.
  double dropSpeed = 0;
  /// How far below the catch height a segment's middle is still caught.
  double catchDepth = std::numeric_limits<double>::infinity();
  /// The clocks at which the first pass begins and each later one: a pass makes its notes from there on.
  std::array<double, 2> passStarts{};

  /// A long note that ends where it begins, or before, has none: play drops it.
  static int SegmentCount(float duration);
  /// The animal stops at the band's edge, and there still catches a note one lane beyond the five; no
  /// farther.
  static bool CanBeReached(NoteData::Line lane);

  /// Where segment `index` of a note stands, above the catch height, as it is made at that clock.
  double HeightAt(float timeAppear, int index, double clock) const;
  /// The first of a note's `count` segments that is made at that clock, or `count`. One that would stand
  /// lower than a segment is caught is past its catch: no finger could catch it, so it is left out, and costs
  /// no life and draws no aim. Only a note due before its pass begins, or a frame of seconds, leaves any out.
  int FirstMade(float timeAppear, int count, double clock) const;
  /// Whether some pass makes any of the note's segments. A pass's notes are first made in its first frame, a
  /// step after its start at most: at its start it makes the most.
  bool IsMade(const NoteData& note) const;
};
