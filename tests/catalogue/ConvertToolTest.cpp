/*
 * Runs the conversion scene up to its end message and checks the CSV table it leaves. A test may
 * first replace note files among the assets, then launches the scene and may edit the loaded song
 * rows. TableLines then points the tool at the test's data folder, runs on until the end is logged
 * and splits the table into lines.
 */
#include "app/Launch.h"
#include "catalogue/tables/SongDataCollection.h"
#include "catalogue/tools/ToolConvertBinToData.h"
#include "engine/core/Strings.h"
#include "engine/device/Files.h"
#include "framework/config/ConfigManager.h"
#include "support/EngineTest.h"
#include "support/Midi.h"

using testing::StartsWith;

namespace {

class ConvertToolTest : public EngineTest {
 protected:
  static SongDataData& Song(int id) {
    return *ConfigManager::instance()->GetConfig<SongDataCollection>()->GetSongDataByID(id);
  }

  std::vector<std::string> TableLines() {
    Scene::Current().FindFirst<ToolConvertBinToData>()->outputFolder = options.dataFolder;
    EXPECT_TRUE(RunUntil([&] { return log.Has("Convert Tool END"); }));
    // Trimming drops the final line break, which would otherwise count as one more, empty line.
    return Strings::Split(Strings::Trim(*ReadFile(options.dataFolder / "QCMSongConverted_From_1_To_12.csv")),
                          '\n');
  }
};

TEST_F(ConvertToolTest, AsShippedItMeasuresEverySong) {
  Launch("ConvertTool");
  // One heading line and a row for each of the twelve songs.
  EXPECT_EQ(TableLines().size(), 13);
  EXPECT_EQ(log.Count("Succeed ID="), 12);
}

TEST_F(ConvertToolTest, RowsHoldTheFiguresOrTheFailure) {
  const std::string end = Bytes({0, 0xff, 0x2f, 0});
  // A note-on for key 72 after the wait, and its note-off 10 ticks later. In these files 10 ticks
  // last 0.5 seconds: song 1 has notes at ticks 0, 10 and 30 and ends at 40, which gives length 2,
  // 3 notes, 1.5 notes a second, and gaps from 0.5 to 1.
  const auto note = [](int wait) { return Bytes({wait, 0x90, 72, 100, 10, 0x80, 72, 0}); };
  WriteAsset("services/content/media/1001.bin", NoteFile(MidiFile({note(0) + note(0) + note(10) + end})));
  WriteAsset("services/content/media/1002.bin", NoteFile(MidiFile({note(10) + end})));
  WriteAsset("services/content/media/1003.bin", "not a note file");
  WriteAsset("services/content/media/1004.bin", NoteFile(MidiFile({end})));
  Launch("ConvertTool");
  Song(1).songName = R"(Say "hi", twice)";
  Song(2).songName = Song(5).songName = "Song";
  Song(5).qcmID = 7;
  for (int id = 6; id <= 12; ++id) Song(id).linkMidi = "";

  // Song 4, whose track has no note, and songs 6 to 12, whose linkMidi is emptied, get no row.
  // Songs 3 and 5 keep a row of zeros that ends in the failure. With one note there is no gap to
  // measure, so song 2 shows the largest float as its smallest gap.
  EXPECT_THAT(TableLines(), testing::ElementsAre(StartsWith("ID,qcmID,SongName,Length,"),
                                                 R"(1,1001,"Say ""hi"", twice",2,3,1.5,Easy,0,1.5,0.5,1,)",
                                                 "2,1002,Song,1,1,1,Easy,0.5,0.5,3.4028235E+38,0,",
                                                 testing::MatchesRegex("3,1003,.*,0,0,0,,0,0,0,0,.+"),
                                                 "5,7,Song,0,0,0,,0,0,0,0,Song Id null"));
}

// The bounds belong to the outer modes: 1.75 itself is still Easy, and 2.5 is already Hard.
TEST(DetectMode, HasItsBoundsAt1Point75And2Point5) {
  for (const auto& [ratio, mode] :
       {std::pair{1.75f, "Easy"}, {1.7501f, "Medium"}, {2.4999f, "Medium"}, {2.5f, "Hard"}}) {
    EXPECT_EQ(ToolConvertBinToData::DetectMode(ratio), mode);
  }
}

}  // namespace
