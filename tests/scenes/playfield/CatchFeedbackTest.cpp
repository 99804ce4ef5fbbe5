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

}  // namespace
