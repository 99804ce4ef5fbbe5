/*
 * Turns the JSON text of a level into a sorted list of notes, or refuses it with a reason.
 * GetAllNotesFromString checks each catcher note before and after converting it, then judges the
 * list as a whole. The new list, end and tempo are stored only when every check has passed.
 */
#include "gameplay/level/LevelData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Strings.h"
#include "framework/utils/Numbers.h"
#include "gameplay/level/ContentTotalData.h"
#include "gameplay/level/NoteMaking.h"

namespace {

using NoteData = LevelData::NoteData;
using ZintorContentTool::Note;

constexpr int kFirstLaneBlock = 15;
constexpr int kUsualTempo = 120, kSlowestTempo = 40, kFastestTempo = 300;

// The name may hold "dino" anywhere and in any case. Other notes are skipped before the checks, so
// a bad time in them does not refuse the level.
bool IsCatcherNote(const Note& note) { return Strings::ToLower(note.name).find("dino") != std::string::npos; }

bool HasFiniteTime(const Note& note) {
  // Also false for NaN, which fails every comparison. It must hold before ToNoteData narrows the
  // time to float.
  return std::abs(note.timeAppear) <= std::numeric_limits<float>::max();
}

bool ComesInADay(const Note& note) { return note.timeAppear <= LevelData::kLatestNoteTime; }

NoteData ToNoteData(const Note& note) {
  const auto time = float(note.timeAppear);
  // Block 15 becomes Line1 and block 19 Line5. The addition saturates, so an extreme block number
  // cannot overflow.
  const auto lane = NoteData::Line(SaturatingAdd(note.block, -kFirstLaneBlock));
  if (note.notes.empty()) return {time, lane, NoteData::Type::Short, NoteData::kSegmentSeconds};
  // The end is the latest inner note, wherever it stands in the list: a note at 2 with inner notes
  // at 3 and 2.5 lasts 1 second. The duration is zero or negative when no inner note comes later.
  const auto end = float(std::ranges::max_element(note.notes, {}, &Note::timeAppear)->timeAppear);
  return {time, lane, NoteData::Type::Long, end - time};
}

double CountSegments(const std::vector<NoteData>& notes) {
  // Summed as a double, so that a damaged level with a huge total cannot overflow before it is
  // compared with the limit.
  double count = 0;
  for (const NoteData& note : notes) count += NoteMaking::SegmentCount(note.duration);
  return count;
}

}  // namespace

bool LevelData::ConfigData::IsDiagonal(Direction direction) {
  return direction == Direction::DownLeft || direction == Direction::DownRight ||
         direction == Direction::UpLeft || direction == Direction::UpRight;
}

// A tempo of 20 becomes 40, 500 becomes 300, and zero or less becomes 120. The bpm field keeps the
// level's own number.
int LevelData::Tempo() const { return bpm > 0 ? std::clamp(bpm, kSlowestTempo, kFastestTempo) : kUsualTempo; }

Result<> LevelData::GetAllNotesFromString(std::string_view text, const NoteMaking* making) {
  // Without the scene's clocks, every note that has a segment is taken to be made where it can be caught.
  static const NoteMaking kEveryNoteMade;
  const NoteMaking& made = making ? *making : kEveryNoteMade;
  const auto isMade = [&made](const NoteData& note) { return made.IsMade(note); };
  // Emptied before anything can fail, so that each refusal below leaves no notes.
  noteList.clear();
  const auto content = FromJson<ZintorContentTool::ContentTotalData>(text, JsonKeys::AnyCase);
  if (!content) return Failure{"The level cannot be read: " + content.Error()};

  std::vector<NoteData> notes;
  for (const Note& note : content->gameData.notes) {
    if (!IsCatcherNote(note)) continue;
    if (!HasFiniteTime(note) || !std::ranges::all_of(note.notes, HasFiniteTime)) {
      return Failure{"A note's time is not finite"};
    }
    if (!ComesInADay(note) || !std::ranges::all_of(note.notes, ComesInADay)) {
      return Failure{"A note comes after a day of play"};
    }
    notes.push_back(ToNoteData(note));
    // A note that play will not make may lie in any lane without causing a refusal.
    if (isMade(notes.back()) && !NoteMaking::CanBeReached(notes.back().location)) {
      return Failure{fmt::format("A note at block {} lies beyond the animal's reach", note.block)};
    }
  }
  // Stable, so that notes of the same time keep their order in the file. The checks below rely on
  // the last note being the latest.
  std::ranges::stable_sort(notes, {}, &NoteData::timeAppear);
  if (notes.empty()) return Failure{"The level has no note to catch"};
  // Single notes may start before zero: a level with notes at -1 and 3 passes.
  if (notes.back().timeAppear < 0) return Failure{"The level ends before it begins"};
  // Such a level would end each pass at once and start the next faster, for ever.
  if (!std::ranges::any_of(notes, isMade)) {
    return Failure{"The level's notes all end where they begin, or before, and leave nothing to catch"};
  }
  if (CountSegments(notes) > kMostSegments) return Failure{"The level has too many segments"};

  noteList = std::move(notes);
  // Taken from the member, since the local list has just been moved from.
  endOfSongTime = noteList.back().timeAppear;
  bpm = content->gameData.BPM;
  return {};
}
