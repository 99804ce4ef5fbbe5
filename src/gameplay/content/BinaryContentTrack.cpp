/*
 * Decodes a track chunk into events, one pass from its first byte to its last. For each event Read
 * takes the delta time, settles the status byte and passes the rest to ReadChannelEvent or
 * ReadMetaEvent, or skips a system message. These also gather the track's note count, programs and
 * texts. Each branch must consume exactly the bytes of its event, since the next delta time is
 * read from wherever the cursor stops.
 */
#include "gameplay/content/BinaryContentTrack.h"

#include "framework/utils/IListExtensions.h"
#include "gameplay/content/BinaryContentFile.h"
#include "gameplay/content/MidiCursor.h"

namespace Quendral::Synth::BinaryContent {
namespace {

constexpr std::uint8_t kFirstSystemStatus = 0xF0, kEndOfExclusive = 0xF7, kMetaStatus = 0xFF;
constexpr std::uint8_t kDrumChannel = 9;
constexpr std::size_t kTempoBytes = 3, kChannelPrefixBytes = 1;

MidiChannelEvent ChannelKindOf(std::uint8_t status) {
  using enum MidiChannelEvent;
  constexpr std::array kKinds{Note_Off,           Note_On,   Note_Aftertouch, Controller, Program_Change,
                              Channel_Aftertouch, Pitch_Bend};
  // The upper four bits choose the kind: 0x93 less 0x80 is 0x13, and shifted by 4 that is 1,
  // Note_On. Only 0x80 to 0xEF fit the array; Read deals with higher statuses before it gets here.
  return kKinds[(status - MidiCursor::kHighBit) >> 4];
}

MidiMetaEvent MetaKindOf(std::uint8_t type) {
  using enum MidiMetaEvent;
  switch (type) {
    case 0x00: return Sequence_Number;
    case 0x01: return Text_Event;
    case 0x02: return Copyright_Notice;
    case 0x03: return Sequence_Or_Track_Name;
    case 0x04: return Instrument_Name;
    case 0x05: return Lyric_Text;
    case 0x06: return Marker_Text;
    case 0x07: return Cue_Point;
    case 0x20: return Midi_Channel_Prefix_Assignment;
    case 0x2F: return End_of_Track;
    case 0x51: return Tempo;
    case 0x54: return Smpte_Offset;
    case 0x58: return Time_Signature;
    case 0x59: return Key_Signature;
    case 0x7F: return Sequencer_Specific_Event;
    default: return None;
  }
}

void ReadChannelEvent(MidiCursor& cursor, std::uint8_t status, BinaryContentEvent& event,
                      BinaryContentTrack& track) {
  using enum MidiChannelEvent;
  const MidiChannelEvent kind = ChannelKindOf(status);
  event.channel = BinaryContentFile::GetChannel(status);
  event.parameter1 = cursor.Byte();
  // These two kinds carry a single data byte. Reading a second would swallow the start of the next
  // event's delta time.
  if (kind != Program_Change && kind != Channel_Aftertouch) event.parameter2 = cursor.Byte();
  // A note-on of velocity 0 is MIDI's other way to end a note, so 0x90 0x3C 0x00 is stored as
  // Note_Off.
  event.midiChannelEvent = kind == Note_On && event.parameter2 == 0 ? Note_Off : kind;

  if (kind == Note_On) ++track.notesPlayed;
  if (kind == Program_Change) {
    // Channels count from 0 here, so 9 is the one that General MIDI calls channel 10 and reserves
    // for drums.
    IListExtensions::AddIfAbsent(event.channel == kDrumChannel ? track.drumPrograms : track.programs,
                                 event.parameter1);
  }
}

void ReadMetaEvent(MidiCursor& cursor, BinaryContentEvent& event, BinaryContentTrack& track) {
  using enum MidiMetaEvent;
  const MidiMetaEvent kind = event.midiMetaEvent = MetaKindOf(cursor.Byte());
  std::size_t length = cursor.VariableLength();
  if (kind == Text_Event || kind == Copyright_Notice || kind == Sequence_Or_Track_Name ||
      kind == Midi_Channel_Prefix_Assignment) {
    // Keeps only the low eight bits, so a length of 300 becomes 44. The size of `data` is not cut.
    event.parameter1 = std::uint8_t(length);
  }
  // These two have one size, whatever they state.
  if (kind == Tempo) length = kTempoBytes;
  if (kind == Midi_Channel_Prefix_Assignment) length = kChannelPrefixBytes;
  // Taken for unlisted types as well, so that the cursor lands on the next event.
  event.data = cursor.Take(length);

  // These are views into the chunk, and a later event of the same kind replaces an earlier one.
  if (kind == Sequence_Or_Track_Name) track.trackName = event.data;
  if (kind == Lyric_Text) track.lyricText = event.data;
  if (kind == Marker_Text) track.markerText = event.data;
}

}  // namespace

BinaryContentTrack BinaryContentTrack::Read(std::string_view chunk, std::deque<BinaryContentEvent>& store) {
  BinaryContentTrack track;
  std::uint8_t runningStatus = 0;
  for (MidiCursor cursor(chunk); cursor.Remaining() > 0;) {
    // The track keeps a pointer to the event, which holds because a deque does not move its
    // elements when it grows at the end. A vector in its place would leave the pointers dangling.
    BinaryContentEvent& event = store.emplace_back();
    track.midiEvents.push_back(&event);
    event.sampleTime = event.deltaTime = cursor.VariableLength();
    event.deltaTimeFromStart = track.totalTime += event.deltaTime;

    // A byte below 0x80 is data, which means the last channel status applies again. After 0x90
    // 0x3C 0x40, a delta time followed by 0x3E 0x40 is another Note_On.
    std::uint8_t status = cursor.Peek() >= MidiCursor::kHighBit ? cursor.Byte() : runningStatus;
    if (status == 0) throw MidiLoadFailure("A data byte has no status");
    // Neither meta events nor system messages touch runningStatus, so a channel event after them
    // can still omit its status. A system message is passed over up to its 0xF7, and its event
    // remains with both kinds None.
    if (status == kMetaStatus) {
      ReadMetaEvent(cursor, event, track);
    } else if (status >= kFirstSystemStatus) {
      while (status != kEndOfExclusive) status = cursor.Byte();
    } else {
      runningStatus = status;
      ReadChannelEvent(cursor, status, event, track);
    }
  }
  return track;
}

}  // namespace Quendral::Synth::BinaryContent
