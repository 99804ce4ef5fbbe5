/*
 * Checks how level JSON becomes a sorted list of catcher notes, which texts are refused, and that
 * the packed levels all load. The tests hand text to CreateLevelFromJson and read the generator's
 * levelData, or fill levelAssets and load from there. The fixture makes a new generator for each
 * test.
 */
#include "gameplay/level/LevelGenerator.h"
#include "support/EngineTest.h"

namespace {

using NoteData = LevelData::NoteData;

class LevelReading : public EngineTest {
 protected:
  // Takes the note objects already joined by commas, so that a case can hold more than one.
  static std::string LevelOf(const std::string& notes) {
    return R"({"gameData": {"notes": [)" + notes + "]}}";
  }

  LevelGenerator& generator = NewObject().Add<LevelGenerator>();
};

TEST_F(LevelReading, CatcherNotesAreSortedAndGivenLanesAndLengths) {
  // Keys and names vary in letter case and the notes are out of order. The drum is no catcher
  // note, so two of the three remain.
  ASSERT_TRUE(generator.CreateLevelFromJson(R"({"GAMEDATA": {"bpm": 128, "notes": [
      {"name": "drum", "block": 15, "timeAppear": 99, "notes": []},
      {"name": "Dino_Left", "block": 17, "timeAppear": 10, "notes": [{"timeAppear": 10.9}, {"timeAppear": 10.2}]},
      {"name": "DINO", "block": 20, "timeappear": 2.5}]}})"));
  const LevelData& level = generator.levelData;
  ASSERT_EQ(level.noteList.size(), 2u);
  EXPECT_EQ(level.noteList[0].type, NoteData::Type::Short);
  EXPECT_EQ(level.noteList[0].duration, 0.1f);
  // The lane is the block less 15, so block 20 gives 5.
  EXPECT_EQ(int(level.noteList[0].location), 5);
  EXPECT_EQ(level.noteList[1].type, NoteData::Type::Long);
  // The length runs to the latest inner time, 10.9 less 10, though 10.2 is listed after it.
  EXPECT_NEAR(level.noteList[1].duration, 0.9f, 1e-5);
  EXPECT_EQ(level.noteList[1].location, NoteData::Line::Line3);
  // The song ends where the last kept note begins: neither the long note's end at 10.9 nor the
  // drum's 99 counts.
  EXPECT_EQ(level.endOfSongTime, 10);
  EXPECT_EQ(level.bpm, 128);
}

TEST_F(LevelReading, ALevelThatCannotBePlayedIsRefusedWithoutTheCallback) {
  // The times of 1e39 overflow a float. The note at -1 is refused because it is the level's last,
  // which puts the end before the beginning.
  for (const std::string& text : {
           std::string("{"),
           LevelOf(R"({"name": "drum", "timeAppear": 1})"),
           LevelOf(R"({"name": "dino", "block": 17, "timeAppear": 1e39})"),
           LevelOf(R"({"name": "dino", "block": 17, "timeAppear": 1, "notes": [{"timeAppear": -1e39}]})"),
           LevelOf(R"({"name": "dino", "block": 17, "timeAppear": -1})"),
           LevelOf(R"({"name": "dino", "block": 17, "timeAppear": 0, "notes": [{"timeAppear": 10001}]})"),
           LevelOf(R"({"name": "dino", "block": 17, "timeAppear": -3e38, "notes": [{"timeAppear": 1}]})"),
           // Past a day: after its notes such a level would stay empty for ever.
           LevelOf(R"({"name": "dino", "block": 17, "timeAppear": 1},
                      {"name": "dino", "block": 17, "timeAppear": 3.4e38})"),
           LevelOf(R"({"name": "dino", "block": 17, "timeAppear": 86401})"),
           LevelOf(
               R"({"name": "dino", "block": 17, "timeAppear": 86399, "notes": [{"timeAppear": 86400.5}]})"),
           // A day's time in a float: the long note ends where it begins, and leaves nothing to catch.
           LevelOf(
               R"({"name": "dino", "block": 17, "timeAppear": 86399, "notes": [{"timeAppear": 86399.001}]})"),
           // Blocks that would overflow a lane; what else is refused depends on what play makes.
           LevelOf(R"({"name": "dino", "block": -2147483648, "timeAppear": 1})"),
           LevelOf(R"({"name": "dino", "block": 2147483647, "timeAppear": 1})"),
       }) {
    // One generator takes all the texts in turn, so a refusal may neither run the callback nor
    // leave notes behind.
    EXPECT_FALSE(generator.CreateLevelFromJson(text, [&] { ADD_FAILURE() << text; })) << text;
    EXPECT_TRUE(generator.levelData.noteList.empty());
  }
}

TEST_F(LevelReading, EveryPackedLevelLoadsAndTheFoldersGiveTheSameSongs) {
  const auto packed = LevelGenerator::PackedLevels();
  // Indices 1 and 2 are read below, so the test must stop here if there are fewer than three
  // levels.
  ASSERT_GT(packed.size(), 2u);
  // Only the first level is given; AutoLoadData has to find the rest, in the packed order.
  generator.levelAssets = {packed[0]};
  generator.AutoLoadData();
  ASSERT_EQ(generator.levelAssets.size(), packed.size());
  for (std::size_t i = 0; i < packed.size(); ++i) {
    EXPECT_TRUE(packed[i].audio && generator.LoadLevel(packed[i])) << packed[i].name;
    EXPECT_EQ(generator.levelAssets[i].ID, packed[i].ID);
    EXPECT_EQ(generator.levelAssets[i].name, packed[i].name);
  }
  EXPECT_EQ(generator.levelAssets[1].coinToUnlock, 0);
  EXPECT_EQ(generator.levelAssets[2].coinToUnlock, 500);
}

}  // namespace
