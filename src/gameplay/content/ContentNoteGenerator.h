// Turns the plain bytes of a Standard MIDI File into the notes of one difficulty. It needs no engine.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "gameplay/content/NoteData.h"

namespace Quendral::Data {

using NotesCallback = std::function<void(const std::vector<NoteData>&)>;
using ErrorCallback = std::function<void(const std::string&)>;

class ContentNoteGenerator {
 public:
  using ProgressCallback = std::function<void(float, const std::vector<NoteData>&)>;

  /// The keys of SuperEasy to SuperHard, bounds included.
  static constexpr std::array<std::uint8_t, 5> lowestNotes{60, 72, 84, 96, 120};
  static constexpr std::array<std::uint8_t, 5> highestNotes{64, 76, 88, 102, 124};

  /// Easy for a key outside every range.
  static Difficulty GetSuitableDifficulty(std::uint8_t key);

  virtual ~ContentNoteGenerator() = default;

  /// Answers inside the call, with the notes in the order in which they end. No bytes go to `OnError`; bytes
  /// that cannot be read throw MidiLoadFailure.
  virtual void GenerateNotes(std::string_view source, Difficulty difficulty,
                             const ProgressCallback& OnProgress, const NotesCallback& OnComplete,
                             const ErrorCallback& OnError);
};

}  // namespace Quendral::Data
