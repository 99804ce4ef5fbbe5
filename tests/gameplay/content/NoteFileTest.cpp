/*
 * Builds small MIDI files byte by byte, loads them as the game does, and checks the notes, their
 * pairing and timing, and the cause given for broken input. Most cases pass through Read, which
 * wraps the loader's callback, while Summaries shortens the result to text that is easy to
 * compare. A stored file with known notes checks the loader against data made elsewhere. One test
 * works on BinaryContentFile itself, below the level of notes, and the last one follows the sample
 * reader into the log.
 */
#include "engine/device/Files.h"
#include "gameplay/content/BinaryContentFile.h"
#include "gameplay/content/MidiCursor.h"
#include "gameplay/content/NoteGeneration.h"
#include "gameplay/content/SampleReadContents.h"
#include "support/EngineTest.h"
#include "support/Midi.h"

using namespace Quendral::Data;
using namespace Quendral::Synth::BinaryContent;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class NoteFileTest : public EngineTest {
 protected:
  static std::vector<NoteData> Read(const std::string& file, Difficulty difficulty = Difficulty::All) {
    std::optional<std::vector<NoteData>> notes;
    NoteGeneration::LoadFileContent(file, difficulty, [&](const auto& read) { notes = read; });
    // If the loader returned without calling back, this would throw bad_optional_access. That
    // isn't a runtime_error, so the EXPECT_THROW checks below can't pass by such an accident.
    return notes.value();
  }
  /// Each note as "track key start+duration".
  static std::vector<std::string> Summaries(const std::vector<std::string>& tracks) {
    std::vector<std::string> summaries;
    for (const NoteData& note : Read(NoteFile(MidiFile(tracks)))) {
      summaries.push_back(
          fmt::format("{} {} {:g}+{:g}", *note.trackName, note.nodeID, note.timeAppear, note.duration));
    }
    return summaries;
  }

  const std::string known = *ReadFile(TestFile("gameplay/content/notes.bin"));
};

TEST_F(NoteFileTest, AFileMadeWithOtherToolsGivesItsKnownNotes) {
  const auto expected = *FromJson<std::vector<NoteData>>(*ReadFile(TestFile("gameplay/content/notes.json")));
  const auto notes = Read(known);
  ASSERT_EQ(notes.size(), expected.size());
  for (std::size_t i = 0; i < notes.size(); ++i) {
    EXPECT_EQ(notes[i].nodeID, expected[i].nodeID);
    EXPECT_NEAR(notes[i].timeAppear, expected[i].timeAppear, 1e-5);
    EXPECT_NEAR(notes[i].duration, expected[i].duration, 1e-5);
    EXPECT_EQ(notes[i].type == NoteDataType::Multi, expected[i].duration > 0);
  }

  const std::vector<std::vector<int>> keysByDifficulty{{60}, {72, 40}, {84}, {96}, {120}};
  // The place in the list is cast to Difficulty, so the list has to follow the order of the enum's
  // values.
  for (std::size_t difficulty = 0; difficulty < keysByDifficulty.size(); ++difficulty) {
    std::vector<int> keys;
    for (const NoteData& note : Read(known, Difficulty(difficulty))) keys.push_back(note.nodeID);
    EXPECT_EQ(keys, keysByDifficulty[difficulty]);
  }
}

TEST_F(NoteFileTest, EachDifficultyKeepsTheKeysOfItsBandBothBoundsIncluded) {
  // Each band's bounds and the keys just outside them, one short note after another.
  const std::vector<int> keys{59, 60, 64, 65, 71,  72,  76,  77,  83,  84,
                              88, 89, 95, 96, 102, 103, 119, 120, 124, 125};
  std::string track;
  // Each key sounds for one tick: note on with velocity 9 after a delta of 0, note off after a
  // delta of 1.
  for (const int key : keys) track += Bytes({0, 0x90, key, 9, 1, 0x80, key, 0});
  const std::string file = NoteFile(MidiFile({track}));
  // Easy is the band for what is left over: it takes the keys that none of the other four claims,
  // from 59 up to 125, and not just 72 to 76.
  const std::pair<Difficulty, std::vector<int>> cases[] = {
      {Difficulty::SuperEasy, {60, 64}},
      {Difficulty::Easy, {59, 65, 71, 72, 76, 77, 83, 89, 95, 103, 119, 125}},
      {Difficulty::Normal, {84, 88}},
      {Difficulty::Advanced, {96, 102}},
      {Difficulty::SuperHard, {120, 124}},
  };
  for (const auto& [difficulty, expected] : cases) {
    std::vector<int> read;
    for (const NoteData& note : Read(file, difficulty)) read.push_back(note.nodeID);
    EXPECT_EQ(read, expected) << "difficulty " << int(difficulty);
  }
}

// Track a opens key 60 on channel 0 and b opens it on channel 1, both at tick 0. The note off at
// tick 20 comes from a but closes b's note, the one opened last, giving 1 s. The one at tick 40, a
// note on with velocity 0, closes a's after 2 s. Channels and tracks play no part in the pairing,
// and the note off for key 61, which was never opened, yields nothing.
TEST_F(NoteFileTest, NotesArePairedLastInFirstOutAcrossTracks) {
  const std::string a = Bytes({0, 0xFF, 3, 1, 'a', 0, 0x90, 60, 9, 20, 0x80, 60, 0});
  const std::string b = Bytes({0, 0xFF, 3, 1, 'b', 0, 0x80, 61, 0, 0, 0x91, 60, 9, 40, 60, 0});
  EXPECT_THAT(Summaries({a, b}), ElementsAre("b 60 0+1", "a 60 0+2"));
  EXPECT_THAT(Summaries({}), IsEmpty());
}

TEST_F(NoteFileTest, TheRunningStatusOutlastsMetaAndExclusiveEventsAndALoneTrackKeepsItsTempo) {
  // The final 72, 0 has no status byte and must still be taken as a note on from 0x90, although
  // the MIDI file standard lets meta and exclusive events cancel the running status. The note
  // lasts from tick 10 to tick 20. The track has no name, hence the leading space in the summary.
  const std::string track = Bytes({10, 0x90, 72, 9, 0, 0xFF, 1, 1, 'x', 0, 0xF0, 2, 5, 0xF7, 10, 72, 0});
  EXPECT_THAT(Summaries({track}), ElementsAre(" 72 0.5+0.5"));
}

TEST_F(NoteFileTest, BrokenFilesAreRaisedWithTheirCause) {
  // The replacements below rely on the standard layout: the track count at byte 10, the division
  // at 12, the track's tag at 14 and its length at 18. Setting the top bit of the count makes it
  // negative as a signed 16-bit number.
  const std::string good = MidiFile({Bytes({0, 0x90, 60, 9})});
  const std::vector<std::pair<std::string, std::string>> cases{
      {"RIFF", "Not a valid midi file ahihi!"},
      {std::string(good).replace(14, 4, "XFIH"), "Invalid track!"},
      {std::string(good).replace(10, 1, "\x80"), "negative"},
      {std::string(good).replace(18, 1, "\xFF"), "ends too early"},
      {MidiFile({Bytes({0x80, 0x80, 0x80, 0x80, 0, 0xC0, 1})}), "Invalid Var Int"},
      {MidiFile({Bytes({0, 0x90, 60}), Bytes({0, 0xC0, 1})}), "ends too early"},
      {MidiFile({Bytes({0, 0xF0, 1, 2})}), "ends too early"},
      {MidiFile({Bytes({0, 0xC0, 1}), Bytes({0, 60, 9})}), "no status"},
      {MidiFile({}, 0), "division"}};
  // Some cases hold two tracks to show that each track stands alone: a note cut short must not
  // take bytes from the next track, and a running status doesn't carry over from the one before.
  // The delta of five bytes fails because a MIDI variable-length number has at most four.
  for (const auto& broken : cases) {
    EXPECT_THAT([&] { Read(NoteFile(broken.first)); },
                testing::ThrowsMessage<MidiLoadFailure>(HasSubstr(broken.second)));
  }
  EXPECT_THROW(Read(""), std::runtime_error);
  EXPECT_THROW(Read(known.substr(0, known.size() - 16)), std::runtime_error);
}

TEST(BinaryContentFile, CombiningGathersProgramsAndRetimesTheSharedEvents) {
  BinaryContentFile lone(MidiFile({Bytes({0, 0xC0, 5})}));
  EXPECT_EQ(std::get<std::uint32_t>(lone.CombinedTrack()->midiEvents[0]->Parameters()[0]), 571429u);

  // The events fall at ticks 2 and 8 in the first track and twice at tick 5 in the second. Channel
  // 9 is the drum channel, so its program is kept apart. Program 5 is used on two channels but
  // listed once, and 0 is in both lists without being asked for.
  BinaryContentFile file(MidiFile({Bytes({2, 0xC0, 5, 6, 0xE3, 0, 96}), Bytes({5, 0xC9, 7, 0, 0xC1, 5})}));
  const BinaryContentTrack& combined = *file.CombinedTrack();
  EXPECT_THAT(combined.programs, ElementsAre(0, 5));
  EXPECT_THAT(combined.drumPrograms, ElementsAre(0, 7));
  EXPECT_EQ(combined.totalTime, 8u);
  const BinaryContentEvent& bend = *file.Tracks()[0].midiEvents[1];
  // The bend was 6 ticks after its predecessor in its own track. Combining puts the events of tick
  // 5 before it, and since the tracks share their events with the combined one, its delta is now 8
  // - 5 = 3 here as well.
  EXPECT_EQ(bend.sampleTime, 3u);
  // The data bytes 0 and 96 make 96 * 128 = 12288, which is (12288 - 8192) / 8192 = 0.5 of the way
  // up from the centre.
  EXPECT_EQ(std::get<double>(bend.Parameters()[1]), 0.5);
}

TEST_F(NoteFileTest, TheSampleReaderLogsTheShippedSampleAsATable) {
  NewObject().Add<SampleReadContents>().Load();
  Frames(2);
  EXPECT_TRUE(log.Has("ID\tIndex\t TimeAppear:\n0\t0\t1\n1\t1\t1.5\n2\t2\t2\n"));

  SampleReadContents::LoadContent(std::nullopt);
  EXPECT_EQ(log.errors.back(), "Error:MIDI file is empty");
}

}  // namespace
