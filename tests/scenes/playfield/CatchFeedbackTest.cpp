#include "engine/motion/TweenRunner.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "gameplay/play/Ball.h"
#include "gameplay/play/CharacterSkinController.h"
#include "scenes/playfield/CatchFeedback.h"
#include "support/game/LevelTest.h"

namespace {

using CatchFeedbackTest = LevelTest;

Rect Flat(const Bounds& bounds) { return {Vec2(bounds.min), Vec2(bounds.max)}; }

// A yellow word on a yellow neck cannot be read.
TEST_F(CatchFeedbackTest, ACatchsWordStandsAwayFromTheNextNoteAndGivesWayToTheNeck) {
  struct Case {
    int nextLane;
    /// Where the animal goes while the word shows: on to the next note, or back into its word.
    float walkTo;
  };
  for (const auto& [nextLane, walkTo] : {Case{3, 1}, {3, -1.6f}, {1, -1}, {1, 1.6f}}) {
    SCOPED_TRACE(walkTo);
    StartChart({{1}, {3, nextLane}});
    while (Loop().CurrentRun().catches == 0) Frames();
    const WorldText& word =
        *Scene::Current().FindFirst<field::CatchFeedback>()->Object().FindChild("Word")->Get<WorldText>();
    const float caughtAt = Animal().Object().Position().x;
    const float nextX = Spawner().NextBallOf(Animal())->Object().Position().x;
    EXPECT_LT((word.Object().Position().x - caughtAt) * (nextX - caughtAt), 0);

    const SpriteRenderer& neck = *Animal().skinController->neck;
    for (int frame = 1; word.color.a > 0; ++frame) {
      const float x = Lerp(caughtAt, walkTo, std::min(1.0f, float(frame) / 12));
      Animal().Object().SetPosition({x, Animal().Object().Position().y, 0});
      Frames();
      EXPECT_TRUE(Flat(word.WorldBounds()).Intersection(Flat(neck.WorldBounds())).IsEmpty()) << frame;
      ASSERT_LT(frame, 120);
    }
  }
}

// A burst of notes due at one moment must cost its frame no more than what the eye sees.
TEST_F(CatchFeedbackTest, ManyCatchesInOneFrameStartTheWordRingAndNodOnce) {
  const auto startsOfTheFrameThatCatches = [&](int together) {
    // The neck grows first, to where its swallows last as long as they ever do.
    std::vector<Note> chart;
    for (int i = 0; i < 45; ++i) chart.push_back({1 + 0.2 * i});
    for (int i = 0; i < together; ++i) chart.push_back({15});
    chart.push_back({30});
    StartChart(chart);
    PlayTo(14.5);
    std::uint64_t before = 0;
    while (Loop().CurrentRun().catches == 45) {
      before = TweenRunner::Current().Starts();
      Frames();
    }
    EXPECT_EQ(Loop().CurrentRun().catches, 45 + together);
    return TweenRunner::Current().Starts() - before;
  };
  const std::uint64_t alone = startsOfTheFrameThatCatches(1);
  EXPECT_EQ(startsOfTheFrameThatCatches(20), alone);
}

}  // namespace
