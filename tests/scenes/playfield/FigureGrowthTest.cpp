/*
 * Raises the figure through four heights on three screen shapes and measures what is drawn. Before
 * the first rise it notes how the life-size neck meets the head; after each rise it compares that
 * join again and checks that the written height misses head, neck and body and stays on screen. A
 * reset then has to bring the neck back to its first bounds, so the life-size measurements must be
 * taken before any rise.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/play/CharacterSkinController.h"
#include "scenes/playfield/FieldScenery.h"
#include "support/game/LevelTest.h"

namespace {

using FigureGrowthTest = LevelTest;

Rect Flat(const Bounds& bounds) { return {Vec2(bounds.min), Vec2(bounds.max)}; }

TEST_F(FigureGrowthTest, TheRisenHeadSitsOnItsNeckAndTheHeightIsWrittenClearOfBothOnEveryScreen) {
  for (const glm::ivec2 size : {glm::ivec2(384, 512), glm::ivec2(360, 640), glm::ivec2(720, 1280)}) {
    SCOPED_TRACE(size.x);
    options.device.screenSize = size;
    LaunchGame();
    StartChart({{60}});
    const CharacterSkinController& parts = *Animal().skinController;
    // How far down the head's picture the neck begins.
    const auto neckJoin = [&] {
      const Bounds head = parts.head->WorldBounds();
      // World y points up, so this is the drop from the head's top to the neck's top as a share of
      // the head's height: with a head from 6 to 10 and a neck top at 7 it is 0.75. Being a share,
      // it can be compared across sizes.
      return (head.max.y - parts.neck->WorldBounds().max.y) / head.Size().y;
    };
    const float lifeSizeJoin = neckJoin();
    const Bounds lifeSizeNeck = parts.neck->WorldBounds();
    float grown = 0;
    for (const float metres : {5.0f, 42.0f, 161.0f, 540.0f}) {
      SCOPED_TRACE(metres);
      // The rise goes on from the height reached last, so the four heights form one climb from 0.
      RiseTo(grown, metres);
      grown = metres;

      EXPECT_NEAR(neckJoin(), lifeSizeJoin, 1e-3);
      const Rect written = Scene::Current().FindFirst<field::Ground>()->HeightReachedArea();
      // An empty area would meet no part, and the loop below would pass without testing anything.
      ASSERT_FALSE(written.IsEmpty());
      for (const SpriteRenderer* part : {&*parts.head, &*parts.neck, &*parts.body})
        EXPECT_TRUE(written.Intersection(Flat(part->WorldBounds())).IsEmpty()) << part->Object().name;
      const Camera& camera = *ThePlayer().gameCamera;
      const Vec3 low = camera.WorldToScreen({written.min, 0}), high = camera.WorldToScreen({written.max, 0});
      EXPECT_GE(glm::min(low.x, low.y), 0);
      EXPECT_LE(high.x, float(size.x));
      EXPECT_LE(high.y, float(size.y));
    }

    // Back in play the neck is as it was, down to its top.
    Animal()._Reset();
    Frames();
    const Bounds neck = parts.neck->WorldBounds();
    EXPECT_NEAR(neck.max.y, lifeSizeNeck.max.y, 1e-4);
    EXPECT_NEAR(neck.min.y, lifeSizeNeck.min.y, 1e-4);
    EXPECT_NEAR(neck.Size().x, lifeSizeNeck.Size().x, 1e-4);
  }
}

}  // namespace
