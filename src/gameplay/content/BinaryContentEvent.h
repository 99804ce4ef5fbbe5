// One event of a Standard MIDI File.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Quendral::Synth::BinaryContent {

namespace BinaryContentHelper {

enum class MidiChannelEvent : std::uint8_t {
  None,
  Note_On,
  Note_Off,
  Note_Aftertouch,
  Controller,
  Program_Change,
  Channel_Aftertouch,
  Pitch_Bend,
  Unknown
};
enum class MidiMetaEvent : std::uint8_t {
  None,
  Sequence_Number,
  Text_Event,
  Copyright_Notice,
  Sequence_Or_Track_Name,
  Instrument_Name,
  Lyric_Text,
  Marker_Text,
  Cue_Point,
  Midi_Channel_Prefix_Assignment,
  End_of_Track,
  Tempo,
  Smpte_Offset,
  Time_Signature,
  Key_Signature,
  Sequencer_Specific_Event,
  Unknown
};
enum class MidiFormat { SingleTrack, MultiTrack, MultiSong };
enum class MidiTimeFormat { TicksPerBeat, FamesPerSecond };

}  // namespace BinaryContentHelper

using BinaryContentHelper::MidiChannelEvent;
using BinaryContentHelper::MidiMetaEvent;

struct BinaryContentEvent {
  using Parameter = std::variant<std::monostate, std::uint32_t, double, std::string>;

  bool isChannelEvent() const { return midiMetaEvent == MidiMetaEvent::None; }
  /// The event's values, whose meaning depends on its kind. Made on demand, which keeps events small.
  std::array<Parameter, 5> Parameters() const;

  /// Ticks since the previous event: of its own track or, once the tracks are combined, of any.
  std::uint32_t sampleTime = 0;
  std::uint32_t deltaTime = 0;
  std::uint64_t deltaTimeFromStart = 0;
  MidiMetaEvent midiMetaEvent = MidiMetaEvent::None;
  MidiChannelEvent midiChannelEvent = MidiChannelEvent::None;
  std::uint8_t parameter1 = 0, parameter2 = 0, channel = 0;
  /// The position of its own track, once the tracks are combined.
  std::uint16_t trackIndex = 0;
  /// A meta event's data, inside the file that holds the event.
  std::string_view data;
};

}  // namespace Quendral::Synth::BinaryContent
