// A MIDI file: it is refused, or it gives notes that can be played.

#include "fuzz/FuzzTarget.h"
#include "gameplay/content/BinaryContentFile.h"
#include "gameplay/content/ContentNoteGenerator.h"
#include "gameplay/content/MidiCursor.h"

using namespace Quendral::Data;
using namespace Quendral::Synth::BinaryContent;

namespace {

class MidiTarget final : public FuzzTarget {
  void Feed(std::string_view input) override try {
    const BinaryContentFile file(input);
    for (const BinaryContentTrack& track : file.Tracks()) {
      for (const BinaryContentEvent* event : track.midiEvents) (void)event->Parameters();
    }
    for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::All}) {
      ContentNoteGenerator().GenerateNotes(input, difficulty, {}, CheckNotes, [](const std::string&) {});
    }
  } catch (const MidiLoadFailure&) {
    return;  // the one way in which a file may be refused
  }

  static void CheckNotes(const std::vector<NoteData>& notes) {
    for (const NoteData& note : notes) {
      Require(std::isfinite(note.timeAppear) && std::isfinite(note.duration), "times are finite");
      Require(note.timeAppear >= 0 && note.duration >= 0, "time runs forwards");
    }
  }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeMidiTarget() { return std::make_unique<MidiTarget>(); }
