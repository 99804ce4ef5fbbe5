/*
 * Tests the small moving parts of a stage: effect pools, the digit display, side lights, flying
 * frames, flickering rays, twitching wings, the group cycle and the Christmas units. Components
 * that read their fields as they come to life are filled in during the build, through Make; the
 * others are created first and set up afterwards. Random behaviour is checked over many frames by
 * rules that hold for any draw.
 */
#include "engine/motion/AnimationPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Pool.h"
#include "engine/ui/Image.h"
#include "themes/StageTest.h"
#include "themes/effects/FrameEmit.h"
#include "themes/effects/PoolVFX.h"
#include "themes/effects/RandomFlirt.h"
#include "themes/effects/RayAnim.h"
#include "themes/effects/ScoreEffect.h"
#include "themes/effects/ShowOffManager.h"
#include "themes/effects/SmallEffects.h"
#include "themes/seasons/XmasEventUnit.h"

namespace {

class StageEffectsTest : public StageTest {
 protected:
  /// A component that is set up before it is created.
  template <class T>
  T& Make(const std::function<void(T&)>& setUp) {
    // The set-up runs inside the build, right after the component is added. Callers name T
    // themselves, because it cannot be deduced from a lambda.
    return *Build([&](SceneObject& object) { setUp(object.Add<T>()); }).template Get<T>();
  }
};

TEST_F(StageEffectsTest, PoolsHandOutTheirObjectsInRotation) {
  const auto nothing = [](SceneObject&) {};
  auto& effects = Make<PoolVFX>([&](PoolVFX& e) {
    e.pools = {{{"Spark", nothing}, 3}, {{"Empty", nothing}, 0}};
  });
  // Nothing is handed back between the calls, so the fourth request gets the first object again. A
  // pool of size zero and an unknown name both give null.
  for (const int expected : {0, 1, 2, 0}) {
    EXPECT_EQ(effects.GetObject("Spark"), &effects.Object().FindChild("Pool Spark")->Child(expected));
  }
  EXPECT_EQ(effects.GetObject("Empty"), nullptr);
  EXPECT_EQ(effects.GetObject("Unknown"), nullptr);
}

TEST_F(StageEffectsTest, TheDigitDisplayShowsTheLeadingDigits) {
  auto& display = New<ScoreEffect>();
  for (int digit = 0; digit < 10; ++digit)
    display.digitSprites[digit] = Sprite::Load(fmt::format("art/stages/digit_{}", digit));
  for (int place = 0; place < 4; ++place) display.digitParticles.emplace_back(New<ParticleSystem>());
  for (const auto& [number, expected] :
       {std::pair{407, "407_"}, {0, "____"}, {12345, "1234"}, {-5, "____"}}) {
    // One display serves all the numbers, so a place lit by 407 must go dark again for 0. Digits
    // fill from the left, 12345 is cut to its first four, and zero or a negative number shows
    // nothing.
    display.SetNumber(number);
    std::string shown;
    for (const auto& place : display.digitParticles)
      shown += place->IsLive() ? place->sprite.Name().back() : '_';
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(StageEffectsTest, SideLightsFollowTheScreensShape) {
  for (const auto& [height, x, expected] :
       {std::tuple{1920, 5.0f, 36.52f}, {1920, -5, -36.52f}, {1620, 5, 28.85f}}) {
    // No frame runs here: the component moves the light as it is added, so the screen size and the
    // position must be set before it.
    Device::Current().screenSize = {1080, height};
    SceneObject& light = NewObject();
    light.SetPosition({x, 1, 2});
    light.Add<LightBottomPositionByResolutionRatio>();
    EXPECT_NEAR(light.Position().x, expected, 0.01f);
  }
}

TEST_F(StageEffectsTest, FramesFlyPastTheCameraAndAreUsedAgain) {
  const Template frame{"Frame", [](SceneObject& object) { object.Add<FrameProp>(); }};
  SceneObject& pool = NewObject().Add<Pool>(frame, 1).Object();
  Make<FrameEmit>([&](FrameEmit& emitter) {
    emitter._frameTemplate = frame;
    emitter.gameCam = emitter.Object().AddChild("Camera").Add<Camera>();
    emitter.Object().SetPosition({0, 0, 6});
    // The camera is a child of the emitter, so it is placed second; moving the emitter afterwards
    // would carry it along.
    emitter.gameCam->Object().SetPosition(Vec3(0));
  });
  Frames(40);
  EXPECT_FALSE(pool.Child(0).IsActive());
  Frames(11);
  EXPECT_NEAR(pool.Child(0).Position().z, 3, 0.01f);
  Frames(200);
  // The pool began with one frame and still has one after 251 frames, so a frame that has flown
  // past goes out again.
  EXPECT_EQ(pool.ChildCount(), 1);
}

TEST_F(StageEffectsTest, RaysFlickerOnlyEvery51stFrameAndWingsTwitchBackToWhereTheyWere) {
  auto& ray = New<MeshRenderer>();
  ray.Object().Add<RayAnim>();
  SceneObject& wing = NewObject();
  wing.SetLocalAngles({0, 0, 30});
  Make<RandomFlirt>([&](RandomFlirt& wings) {
    wings.left = wing;
    wings.right = wings.Object();
  });

  int flickers = 0, twitchingFrames = 0;
  // Counting starts at 1 to keep step with the ray's own count. A thousand frames hold 19
  // multiples of 51, and at least three of those must bring a change.
  for (int frame = 1; frame <= 1000; ++frame) {
    const bool wasLit = ray.IsEnabled();
    Frames();
    EXPECT_TRUE(ray.IsEnabled() == wasLit || frame % 51 == 0) << frame;
    flickers += ray.IsEnabled() != wasLit;
    // The wing rests at 30 degrees, so an angle below 10 can only be a twitch.
    twitchingFrames += wing.LocalAngles().z < 10;
  }
  EXPECT_GT(flickers, 2);
  EXPECT_GT(twitchingFrames, 10);
  EXPECT_TRUE(RunUntil([&] { return wing.LocalAngles().z == 30; }));
}

TEST_F(StageEffectsTest, TheGroupCycleShowsOneGroupAndNeverTheSameTwice) {
  const std::vector<std::string> tags{"a", "b", "c", "d"};
  for (const std::string& tag : tags) NewObject(tag).tag = tag;
  const auto shown = [&] {
    std::string names;
    // A group counts as shown when its scale is exactly 1.
    for (const std::string& tag : tags) names += Scene::Current().Find(tag)->LocalScale().x == 1 ? tag : "";
    return names;
  };
  auto& cycle = Make<ShowOffManager>([&](ShowOffManager& c) { c.OnScreenObjects = tags; });
  EXPECT_EQ(shown(), "");
  cycle.randomShow();
  for (int change = 0; change < 10; ++change) {
    const std::string before = shown();
    // The wait ends on a change, so showing the same group again would run into the time limit.
    // The size check below also rules out a moment with no group or with two.
    ASSERT_TRUE(RunUntil([&] { return shown() != before; }, 2.1));
    EXPECT_EQ(shown().size(), 1);
  }
}

TEST_F(StageEffectsTest, ChristmasUnitsRecolourByTurnsOrPlayAClipWhenEnabled) {
  auto& unit = Make<XmasEventUnit>([](XmasEventUnit& u) {
    for (int i = 0; i < 3; ++i) u.Object().AddChild("Image").Add<Image>();
    u.CollectImages();
    u.overrideToChangeColorOnly = true;
    u.xmas_color1 = colors::kRed;
    u.xmas_color2 = colors::kGreen;
  });
  // Switching a component off and on runs what it does on being enabled.
  const auto reopen = [](Component& component) {
    component.SetEnabled(false);
    component.SetEnabled(true);
  };
  // The season starts after the unit was built, so the unit still has its normal colours. With the
  // guard set, reopening must leave them alone.
  Profile().isEnableXmasEvent = true;
  unit.preventRunWhenEnabled = true;
  reopen(unit);
  EXPECT_EQ(unit.imgArray[0]->color, unit.normal_color2);
  unit.preventRunWhenEnabled = false;
  reopen(unit);
  // Even places take the second colour and odd places the first.
  EXPECT_THAT((std::array{unit.imgArray[0]->color, unit.imgArray[1]->color, unit.imgArray[2]->color}),
              testing::ElementsAre(colors::kGreen, colors::kRed, colors::kGreen));

  auto& background = Make<XmasAnimBackground>([](XmasAnimBackground& b) {
    b.anim = b.Object().Add<AnimationPlayer>();
    b.anim->AddClip(b.anim_ON = "Snow", {.length = 1});
    b.anim->AddClip(b.anim_OFF = "Thaw", {.length = 1});
    b.preventRunWhenEnabled = true;
  });
  // The guard covers enabling only; a direct refresh still plays the clip for a running event.
  background.Refresh();
  EXPECT_TRUE(background.anim->IsPlaying("Snow"));
}

}  // namespace
