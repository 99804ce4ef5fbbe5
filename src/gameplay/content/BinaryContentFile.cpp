/*
 * Parses the header and track chunks of a MIDI file and, on request, merges the tracks into one
 * sequence ordered by tick. The constructor copies the bytes first, because the events and track
 * texts are views into that copy. The events themselves live in one deque, and both the file's own
 * tracks and the combined track point to them. Combining therefore changes the events that the own
 * tracks show as well.
 */
#include "gameplay/content/BinaryContentFile.h"

#include <algorithm>
#include <span>

#include "framework/utils/IListExtensions.h"
#include "gameplay/content/MidiCursor.h"

namespace Quendral::Synth::BinaryContent {
namespace {

using BinaryContentHelper::MidiTimeFormat;
using namespace std::string_view_literals;

constexpr std::uint32_t kMicrosecondsPerMinute = 60'000'000, kFramesFlag = 0x8000;
// A tempo of 571429 microseconds a quarter note, and the end of the track.
constexpr std::string_view kTempoTrack = "\0\xFF\x51\3\x08\xB8\x25\0\xFF\x2F\0"sv;

// Each track is in order already, so merging halves is enough.
std::vector<BinaryContentEvent*> MergeEvents(std::span<const BinaryContentTrack> tracks) {
  // Needs at least one track, which CombineTracks ensures: an empty span would split into empty
  // halves without end.
  if (tracks.size() == 1) return tracks.front().midiEvents;
  const auto lower = MergeEvents(tracks.first(tracks.size() / 2));
  const auto upper = MergeEvents(tracks.subspan(tracks.size() / 2));
  std::vector<BinaryContentEvent*> merged(lower.size() + upper.size());
  constexpr auto kTick = &BinaryContentEvent::deltaTimeFromStart;
  // On a tie std::ranges::merge takes from its first range, so `lower` has to come first. Ticks 0,
  // 96 and 48, 96 merge into 0, 48, 96, 96, with the lower track's 96 ahead.
  std::ranges::merge(lower, upper, merged.begin(), {}, kTick, kTick);
  return merged;
}

}  // namespace

void BinaryContentHeader::setMidiFormat(int format) {
  using Format = BinaryContentHelper::MidiFormat;
  if (format >= 0 && format <= int(Format::MultiSong)) MidiFormat = Format(format);
}

BinaryContentFile::BinaryContentFile(std::string_view bytes) : bytes_(bytes) {
  if (!bytes_.starts_with("MThd")) throw MidiLoadFailure("Not a valid midi file ahihi!");
  MidiCursor cursor(bytes_);
  cursor.Take(8);  // the chunk's name and its length, which is always taken as 6
  mheader.setMidiFormat(int(cursor.Number(2)));
  // Read as signed, so a count of 0xFFFF becomes -1 and is refused below.
  const auto trackCount = std::int16_t(cursor.Number(2));
  const std::uint32_t division = cursor.Number(2);
  // The top bit tells the time format and the rest is kept as the count: 0x01E0 gives 480 ticks. A
  // division of 0x8000 leaves 0 and is refused like a plain 0.
  mheader.deltaTicksPerQuarterNote = int(division & ~kFramesFlag);
  if (division & kFramesFlag) mheader.TimeFormat = MidiTimeFormat::FamesPerSecond;
  if (trackCount < 0) throw MidiLoadFailure("The number of tracks is negative");
  if (mheader.deltaTicksPerQuarterNote == 0) throw MidiLoadFailure("The division is 0");

  for (int i = 0; i < trackCount; ++i) {
    // Testing what remains first makes a file that ends too early for a chunk name fail with this
    // same message.
    if (cursor.Remaining() < 4 || cursor.Take(4) != "MTrk") throw MidiLoadFailure("Invalid track!");
    tracks.push_back(BinaryContentTrack::Read(cursor.Take(cursor.Number(4)), events_));
  }
}

std::uint32_t BinaryContentFile::ReadDeltaTime(std::string_view data, std::size_t currentIndex,
                                               int& numOfBytes) {
  MidiCursor cursor(data);
  cursor.Take(currentIndex);
  const std::uint32_t ticks = cursor.VariableLength();
  // The bytes used are those neither before the index nor left over. With 10 bytes, index 4 and
  // the quantity 0x81 0x48, 4 remain, so 2 were used for 200 ticks.
  numOfBytes = int(data.size() - currentIndex - cursor.Remaining());
  return ticks;
}

void BinaryContentFile::SetMicroSecondsPerQuarterNote(std::uint32_t value) {
  MPQN = value;
  // Whole-number division rounds down: 500000 gives 120, and 571429 gives 104. A value of 0 gives
  // a BPM of 0 instead of a division by zero.
  BPM = value == 0 ? 0 : kMicrosecondsPerMinute / value;
}

void BinaryContentFile::CombineTracks() {
  if (tracks.empty()) return;
  // This moves the file's own track to index 1 and may move the tracks in memory, so references
  // into Tracks() do not survive it. Pointers to events do.
  if (tracks.size() == 1) tracks.insert(tracks.begin(), BinaryContentTrack::Read(kTempoTrack, events_));

  BinaryContentTrack& combined = combinedTrack.emplace();
  for (std::size_t index = 0; index < tracks.size(); ++index) {
    const BinaryContentTrack& track = tracks[index];
    combined.notesPlayed += track.notesPlayed;
    for (const auto program : track.programs) IListExtensions::AddIfAbsent(combined.programs, program);
    for (const auto program : track.drumPrograms)
      IListExtensions::AddIfAbsent(combined.drumPrograms, program);
    // The index fits, as the constructor admits at most 32767 tracks and only a lone track gets
    // another.
    for (BinaryContentEvent* event : track.midiEvents) event->trackIndex = std::uint16_t(index);
  }
  combined.midiEvents = MergeEvents(tracks);
  for (BinaryContentEvent* event : combined.midiEvents) {
    // totalTime still holds the previous event's tick here, so ticks 0, 48, 96 give steps of 0,
    // 48, 48. deltaTime keeps the step within the event's own track.
    event->sampleTime = std::uint32_t(event->deltaTimeFromStart - combined.totalTime);
    combined.totalTime = event->deltaTimeFromStart;
  }
}

const BinaryContentTrack* BinaryContentFile::CombinedTrack() {
  if (!combinedTrack) CombineTracks();
  return combinedTrack ? &*combinedTrack : nullptr;
}

std::vector<const BinaryContentEvent*> BinaryContentFile::getAllMidiEventsofType(MidiChannelEvent channelKind,
                                                                                 MidiMetaEvent metaKind,
                                                                                 bool fromOwnTracks) const {
  const auto searched = combinedTrack && !fromOwnTracks ? std::span(&*combinedTrack, 1) : std::span(tracks);
  std::vector<const BinaryContentEvent*> found;
  for (const BinaryContentTrack& track : searched) {
    for (const BinaryContentEvent* event : track.midiEvents) {
      // Both kinds must match, so a search for a meta event passes None as the channel kind, and
      // the other way round. The pointers stay valid only as long as this file object.
      if (event->midiChannelEvent == channelKind && event->midiMetaEvent == metaKind) found.push_back(event);
    }
  }
  return found;
}

}  // namespace Quendral::Synth::BinaryContent
