/*
 * Plays songs 1 to 12 at 30, 60 and 144 frames per second with the finger set to follow the notes,
 * and checks the catches of the first pass against the count worked out from the level's notes.
 */
#include "gameplay/level/LevelGenerator.h"
#include "support/game/LevelTest.h"

namespace {

/// A song's ID and the frames per second.
class EverySongTest : public LevelTest, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(EverySongTest, IsCaughtWholeByAFingerThatFollowsIt) {
  const auto [song, framesPerSecond] = GetParam();
  LaunchGame({}, framesPerSecond);
  Play(fmt::format("song {}\nfollow on", song));
  StartLevel();
  int segments = 0;
  // Each started 0.1 of a note's duration is one catch, so 0.1 gives 1 and 0.25 gives 3.
  for (const auto& note : Levels().levelGenerator->levelData.noteList)
    segments += int(std::ceil(note.duration / 0.1f));

  Play("until pass 2 100");
  EXPECT_EQ(Loop().CurrentRun().catches, segments);
  // Five catches into the second pass with both lives left, the change of pass has cost nothing.
  Play(fmt::format("until catches {} 20\nuntil lives 2 0", segments + 5));
}

INSTANTIATE_TEST_SUITE_P(Shipped, EverySongTest,
                         testing::Combine(testing::Range(1, 13), testing::Values(30, 60, 144)),
                         [](const auto& each) {
                           return fmt::format("Song{}At{}", std::get<0>(each.param), std::get<1>(each.param));
                         });

}  // namespace
