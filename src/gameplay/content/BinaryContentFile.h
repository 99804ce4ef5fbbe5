// A Standard MIDI File, read from plain bytes. It needs no engine.
#pragma once

#include "gameplay/content/BinaryContentTrack.h"

namespace Quendral::Synth::BinaryContent {

struct BinaryContentHeader {
  /// Ignores a number that is no format.
  void setMidiFormat(int format);

  int deltaTicksPerQuarterNote = 0;
  BinaryContentHelper::MidiFormat MidiFormat{};
  BinaryContentHelper::MidiTimeFormat TimeFormat{};
};

class BinaryContentFile {
 public:
  /// Throws MidiLoadFailure.
  explicit BinaryContentFile(std::string_view bytes);
  BinaryContentFile(const BinaryContentFile&) = delete;

  static std::uint32_t ReadDeltaTime(std::string_view data, std::size_t currentIndex, int& numOfBytes);
  static std::uint8_t GetChannel(std::uint8_t statusbyte) { return statusbyte & 0x0F; }

  const BinaryContentHeader& MidiHeader() const { return mheader; }
  const std::vector<BinaryContentTrack>& Tracks() const { return tracks; }
  std::uint32_t MicroSecondsPerQuarterNote() const { return MPQN; }
  void SetMicroSecondsPerQuarterNote(std::uint32_t value);

  /// Merges the tracks in time order; at one tick the lower track comes first. A lone track first gets a
  /// tempo track put before it.
  void CombineTracks();
  /// Combines on first use. Null for a file without tracks.
  const BinaryContentTrack* CombinedTrack();
  /// From the combined track if there is one, unless the file's own tracks are asked for.
  std::vector<const BinaryContentEvent*> getAllMidiEventsofType(MidiChannelEvent channelKind,
                                                                MidiMetaEvent metaKind,
                                                                bool fromOwnTracks = false) const;

  std::uint32_t BPM = 120;
  bool sequenceReadyFormat = false;

 private:
  const std::string bytes_;
  std::deque<BinaryContentEvent> events_;
  std::uint32_t MPQN = 500'000;
  BinaryContentHeader mheader;
  std::vector<BinaryContentTrack> tracks;
  std::optional<BinaryContentTrack> combinedTrack;
};

}  // namespace Quendral::Synth::BinaryContent
