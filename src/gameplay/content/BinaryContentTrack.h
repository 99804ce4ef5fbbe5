// One track of a Standard MIDI File, and how it is read.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "gameplay/content/BinaryContentEvent.h"

namespace Quendral::Synth::BinaryContent {

struct BinaryContentTrack {
  /// Reads a chunk's events into `store`. The track points into both. Throws MidiLoadFailure.
  static BinaryContentTrack Read(std::string_view chunk, std::deque<BinaryContentEvent>& store);

  /// Counts every note-on, also those of velocity 0.
  std::uint32_t notesPlayed = 0;
  /// In ticks.
  std::uint64_t totalTime = 0;
  /// Each once, in the order of their first use.
  std::vector<std::uint8_t> programs{0}, drumPrograms{0};
  std::vector<BinaryContentEvent*> midiEvents;
  std::optional<std::string_view> trackName, lyricText, markerText;
};

}  // namespace Quendral::Synth::BinaryContent
