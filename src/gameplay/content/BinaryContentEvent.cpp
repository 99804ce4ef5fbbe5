/*
 * Turns the raw fields of a MIDI event into a list of up to five values, picked by the event's
 * kind. Slots without a value stay std::monostate.
 */
#include "gameplay/content/BinaryContentEvent.h"

#include "gameplay/content/MidiCursor.h"

namespace Quendral::Synth::BinaryContent {
namespace {

using Values = std::array<BinaryContentEvent::Parameter, 5>;

constexpr int kBendCentre = 8192, kBendStep = 128;
constexpr std::size_t kMostListedBytes = 4;

Values ChannelValues(const BinaryContentEvent& event) {
  using enum MidiChannelEvent;
  const std::uint32_t channel = event.channel, first = event.parameter1, second = event.parameter2;
  switch (event.midiChannelEvent) {
    case Note_On:
    case Note_Off:
    case Controller: return {channel, first, second};
    case Program_Change: return {channel, first};
    case Note_Aftertouch:
    case Channel_Aftertouch: return {channel};
    // The second byte holds the upper seven bits. Bytes 0 and 64 give 8192, the centre, and so
    // 0.0; 0 and 0 give -1.0; 127 and 127 give 16383 and so just under 1.0.
    case Pitch_Bend: return {channel, (double(second * kBendStep + first) - kBendCentre) / kBendCentre};
    default: return {};
  }
}

Values FirstBytesOf(std::string_view data) {
  Values values;
  for (std::size_t i = 0; i < std::min(data.size(), kMostListedBytes); ++i) {
    // Going through uint8_t keeps a byte such as 0xFF at 255 where char is signed.
    values[i] = std::uint32_t(std::uint8_t(data[i]));
  }
  return values;
}

}  // namespace

Values BinaryContentEvent::Parameters() const {
  using enum MidiMetaEvent;
  const auto length = std::uint32_t(data.size());
  switch (midiMetaEvent) {
    // Skipped system messages and meta events of an unlisted type also arrive here. Their channel
    // kind is None, so they yield no values.
    case None: return ChannelValues(*this);
    case Text_Event:
    case Copyright_Notice:
    case Sequence_Or_Track_Name: return {length, std::string(data)};
    case Instrument_Name:
    case Lyric_Text:
    case Marker_Text:
    case Cue_Point: return {std::string(data)};
    case Midi_Channel_Prefix_Assignment: return {length, MidiCursor(data).Number(length)};
    // The length goes into the last slot, leaving the three between them empty.
    case Tempo: return {MidiCursor(data).Number(length), {}, {}, {}, length};
    case Smpte_Offset:
    case Time_Signature:
    case Key_Signature: return FirstBytesOf(data);
    case Sequencer_Specific_Event: return {std::string(data), {}, {}, {}, length};
    default: return {};
  }
}

}  // namespace Quendral::Synth::BinaryContent
