/*
 * Parses a MIDI file, pairs the starts and ends of its notes on the combined track and hands the
 * finished list to the callbacks before returning. GenerateNotes turns away empty input and leaves
 * the rest to PairNotes, which converts ticks to seconds with one factor and keeps the notes whose
 * key suits the wanted difficulty. Nothing is kept between calls.
 */
#include "gameplay/content/ContentNoteGenerator.h"

#include "engine/core/Log.h"
#include "gameplay/content/BinaryContentFile.h"

using namespace Quendral::Synth::BinaryContent;

namespace Quendral::Data {
namespace {

constexpr int kKeysPerOctave = 12, kByteValues = 256;
constexpr float kMicrosecondsPerSecond = 1e6f;

// The first tempo holds for the whole song.
float SecondsPerTick(BinaryContentFile& file) {
  const auto tempos = file.getAllMidiEventsofType(MidiChannelEvent::None, MidiMetaEvent::Tempo, true);
  // Without a tempo event the value that the file object already holds is used.
  if (!tempos.empty())
    file.SetMicroSecondsPerQuarterNote(std::get<std::uint32_t>(tempos.front()->Parameters()[0]));
  // With 500000 microseconds and 480 ticks a quarter note, a tick lasts 0.5 / 480, about 0.00104
  // seconds.
  return float(file.MicroSecondsPerQuarterNote()) / kMicrosecondsPerSecond /
         float(file.MidiHeader().deltaTicksPerQuarterNote);
}

std::vector<NoteData> PairNotes(BinaryContentFile& file, Difficulty difficulty) {
  const float secondsPerTick = SecondsPerTick(file);
  const BinaryContentTrack* combined = file.CombinedTrack();
  // A file without a combined track counts as one without notes: the caller completes with an
  // empty list and reports no error.
  if (!combined) return {};
  // Kept in track order, because the trackIndex of an event picks its name from here.
  std::vector<std::shared_ptr<std::string>> trackNames;
  for (const BinaryContentTrack& track : file.Tracks()) {
    trackNames.push_back(std::make_shared<std::string>(track.trackName.value_or("")));
  }

  std::vector<NoteData> notes;
  notes.reserve(combined->notesPlayed);
  // One stack for each value that a byte can take, so that no key falls outside the array.
  std::array<std::vector<const BinaryContentEvent*>, kByteValues> soundingByKey;
  for (const BinaryContentEvent* event : combined->midiEvents) {
    const std::uint8_t key = event->parameter1;
    auto& sounding = soundingByKey[key];
    if (event->midiChannelEvent == MidiChannelEvent::Note_On) sounding.push_back(event);
    // Starts go no further than this, and an end with nothing sounding on its key is dropped. A
    // start that never ends yields no note.
    if (event->midiChannelEvent != MidiChannelEvent::Note_Off || sounding.empty()) continue;

    // An end closes the latest open start of its key: starts at ticks 0 and 10 with ends at 20 and
    // 30 give 10 to 20, then 0 to 30.
    const BinaryContentEvent& start = *sounding.back();
    sounding.pop_back();
    if (difficulty != Difficulty::All && difficulty != ContentNoteGenerator::GetSuitableDifficulty(key))
      continue;
    const float duration = secondsPerTick * float(event->deltaTimeFromStart - start.deltaTimeFromStart);
    // The order number counts kept notes only, so it has no gaps within a difficulty. Key 62 gets
    // string index 62 % 12 = 2.
    notes.push_back({.timeAppear = secondsPerTick * float(start.deltaTimeFromStart),
                     .nodeID = key,
                     .duration = duration,
                     .stringIndex = key % kKeysPerOctave,
                     .noteOrder = int(notes.size()),
                     .type = duration > 0 ? NoteDataType::Multi : NoteDataType::Single,
                     .trackName = trackNames[start.trackIndex]});
  }
  return notes;
}

}  // namespace

Difficulty ContentNoteGenerator::GetSuitableDifficulty(std::uint8_t key) {
  for (std::size_t i = 0; i < lowestNotes.size(); ++i) {
    // The index doubles as the Difficulty value, so both arrays must follow the order of that
    // enum. Key 74 matches at index 1, Easy; key 67 lies between two ranges and matches none.
    if (key >= lowestNotes[i] && key <= highestNotes[i]) return Difficulty(i);
  }
  return Difficulty::Easy;
}

void ContentNoteGenerator::GenerateNotes(std::string_view source, Difficulty difficulty,
                                         const ProgressCallback& OnProgress, const NotesCallback& OnComplete,
                                         const ErrorCallback& OnError) {
  if (source.empty()) {
    Log::Warning("Trying to parse note data from empty MIDI content, stopping progress...");
    if (OnError) OnError("MIDI file is empty");
    return;
  }
  BinaryContentFile file(source);
  const std::vector<NoteData> notes = PairNotes(file, difficulty);
  // Progress is reported once, as complete, with the same list that completion gets. Either
  // callback may be empty.
  if (OnProgress) OnProgress(1, notes);
  if (OnComplete) OnComplete(notes);
}

}  // namespace Quendral::Data
