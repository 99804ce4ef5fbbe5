#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "gameplay/play/CharacterSkinController.h"
#include "scenes/playfield/FieldFraming.h"
#include "scenes/playfield/FieldLayout.h"
#include "scenes/playfield/FieldScenery.h"
#include "screens/core/UIMainGame.h"
#include "support/game/LevelTest.h"

namespace {

using FieldFramingTest = LevelTest;

// The camera's half height in play on a screen of 9 by 16.
constexpr float kInPlay = 5.87f;

TEST(FieldScaleTest, TheScaleStepsGrowWithTheHeightSoThatItsLabelsStayApartAndFew) {
  struct Case {
    float height;
    field::ScaleSteps steps;
  };
  for (const auto& [height, steps] :
       {Case{0, {1, 5}}, {22, {1, 5}}, {30, {2, 10}}, {136, {10, 50}}, {100000, {5000, 20000}}}) {
    SCOPED_TRACE(height);
    const float seen = field::RisenHalfHeight(height, kInPlay);
    EXPECT_EQ(field::ScaleStepsFor(seen), steps);
    // From the ground to the top of the screen, a label at least every third of the way and at most ten.
    const double labels = double(seen) / double(steps.label);
    EXPECT_GE(labels, 1.1);
    EXPECT_LE(labels, 10);
  }
  // An absurd height ends the search with a step that a count of metres can still hold.
  EXPECT_EQ(field::ScaleStepsFor(1e30f).label, 5'000'000'000'000'000);
}

TEST_F(FieldFramingTest, TheRisenAnimalIsSeenWholeAndItsFaceReadsAtAnyLength) {
  StartChart({{60}});
  const Camera& camera = *ThePlayer().gameCamera;
  const auto screenY = [&](Vec3 place) { return camera.WorldToScreen(place).y; };
  const CharacterSkinController& parts = *Animal().skinController;
  // A picture drawn larger grows from the crown and from the feet, where the scale measures the animal.
  const auto anchoring = [&] {
    const Bounds head = parts.head->WorldBounds(), body = parts.body->WorldBounds();
    const float crown = Animal().charObj->Position().y, feet = Animal().GetBodyPos().y - field::kBodyToFeet;
    return Vec2((head.max.y - crown) / head.Size().y, (body.min.y - feet) / body.Size().y);
  };
  const Vec2 lifeSize = anchoring();
  float grown = 0;
  for (const float metres : {7.0f, 22.0f, 136.0f, 1000.0f}) {
    SCOPED_TRACE(metres);
    RiseTo(grown, metres);
    grown = metres;

    const Bounds head = parts.head->WorldBounds(), body = parts.body->WorldBounds();
    EXPECT_LE(screenY(head.max), 1280);
    EXPECT_GE(screenY(body.min), 0);
    EXPECT_GE(screenY(head.max) - screenY(head.min), 40);
    EXPECT_GE(screenY(body.max) - screenY(body.min), 50);
    EXPECT_LT(glm::distance(anchoring(), lifeSize), 1e-3);
  }

  Animal()._Reset();
  Frames();
  for (const SpriteRenderer* part : {&*parts.head, &*parts.body, &*parts.neck})
    EXPECT_EQ(part->Object().LocalScale(), Vec3(1)) << part->Object().name;
}

TEST_F(FieldFramingTest, InPlayTheScaleIsDrawnUpToTheLivesAndSpeedPanelAndNoFurtherOnEveryScreen) {
  // The scale alone: what the screen shows with the ground less what it shows without.
  constexpr int kStrip = 20;
  struct Shape {
    glm::ivec2 size;
    int notch;
  };
  for (const auto& [size, notch] : {Shape{{720, 1280}, 0}, {{1080, 2340}, 120}, {{768, 1024}, 0}}) {
    SCOPED_TRACE(size.y);
    options.device.screenSize = size;
    options.device.topInset = notch;
    LaunchGame();
    StartChart({{30}});
    Wait(1);
    field::Ground& ground = *Scene::Current().FindFirst<field::Ground>();
    const Picture with = *Renderer::Current().Screenshot();
    ground.SetEnabled(false);
    const Picture without = *Renderer::Current().Screenshot();
    ground.SetEnabled(true);

    const auto panel =
        RectOf(*Scene::Current().FindFirst<UIMainGame>()->speedText).ParentRect()->ScreenBounds();
    int below = 0, above = 0, top = -1;
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < kStrip; ++x) {
        const Color a = with.At(x, y), b = without.At(x, y);
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.05f) continue;
        ++(float(y) < panel.min.y ? below : above);
        top = y;
      }
    }
    EXPECT_GT(below, 0) << "the marks are drawn at all";
    EXPECT_EQ(above, 0);
    // It stops short of the panel by less than the space between two marks.
    const Camera& camera = *ThePlayer().gameCamera;
    const float tick = float(field::ScaleStepsFor(camera.orthographicSize).tick);
    EXPECT_LT(panel.min.y - float(top), camera.WorldToScreen({0, tick, 0}).y - camera.WorldToScreen({}).y);
  }
}

}  // namespace
