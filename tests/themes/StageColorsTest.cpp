/*
 * Tests the components that colour a stage: schemes with two colour sets, the controllers of
 * single themes, the blue and red cycle, and a camera that ignores fog. A test creates a
 * component, fills in its fields, and lets frames pass so that it picks them up. It then swaps or
 * hits, and reads colours from the materials, the renderers' fog and the log.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Pool.h"
#include "gameplay/play/Player.h"
#include "themes/StageTest.h"
#include "themes/colors/ColorControllerThemes0To4.h"
#include "themes/colors/ColorControllerThemes5To8.h"
#include "themes/colors/ColorEnviroment.h"
#include "themes/colors/NoFogOnCamera.h"
#include "themes/colors/ThemeColorChangeConrtrol.h"

namespace {

using namespace colors;

class StageColorsTest : public StageTest {
 protected:
  /// A red scheme whose alternate is blue.
  ThemeColorChangeConrtrol& RedScheme() {
    // The fields are filled after the component is added, so a test has to finish its own settings
    // before it runs the first frame.
    auto& scheme = New<ThemeColorChangeConrtrol>();
    scheme.gameCamera = New<Camera>();
    scheme.fogColor = scheme.cameraBackGroundColor = {kRed, kBlue};
    return scheme;
  }
};

// Units are collected from the scheme's object and its children, so every renderer here hangs
// below root. The emission unit is added to its list by hand.
TEST_F(StageColorsTest, ASwapTurnsEveryKindOfUnitKeepsAlphasAndFlipsTheSets) {
  auto& scheme = RedScheme();
  SceneObject& root = scheme.Object();
  auto& sprite = root.Add<SpriteRenderer>();
  sprite.color = kRed.WithAlpha(0.3f);
  const auto mesh = root.Add<MeshRenderer>(nullptr, MaterialWith("_Color", 0.3f)).SharedMaterial();
  auto &single = root.Add<ParticleSystem>(), &mixed = root.AddChild("Mixed").Add<ParticleSystem>();
  single.SetSharedMaterial(MaterialWith("_TintColor", 0.3f));
  mixed.startColor = {kRed, kGreen};
  mixed.rate = 10;
  const auto emitting = MaterialWith("_Emission", 0.3f);
  scheme.CollectUnits();
  // The collected units need a second colour before the swap, as that is what the swap turns them
  // to.
  scheme.list_ColorChangeUnit_SpriteRenderer.at(0).color2 = kBlue;
  scheme.list_ColorChangeUnit_MeshRenderer.at(0).color2 = kBlue;
  scheme.list_ColorChangeUnit_ParticleSystemRenderer_SingleColor.at(0).color2 = kBlue;
  scheme.list_ColorChangeUnit_ParticleSystemRenderer_MinMaxGradient.at(0).color2_max = kBlue;
  scheme.list_ColorChangeUnit_ParticleSystemRenderer_Material.at(0).color2 = kBlue;
  scheme.list_ColorChangeUnit_Emission.push_back({{kRed, kBlue, {emitting}}});
  scheme.ColorBlueArr = {NewObject()};
  scheme.ColorRedArr = {NewObject()};
  Wait(0.1);
  EXPECT_TRUE(TheFog().enabled);
  EXPECT_EQ(TheFog().end, 97.2f);

  scheme.SwitchThemeColor();
  Wait(0.1);
  // These four began with alpha 0.3 and must keep it while their hue turns blue. The single
  // particle system is checked twice: its material here, its opaque start colour below.
  const std::array faint{sprite.color, mesh->Tint(), single.SharedMaterial()->Tint(),
                         emitting->GetColor("_Emission")};
  EXPECT_THAT(faint, testing::Each(kBlue.WithAlpha(0.3f)));
  const std::array whole{TheFog().color, scheme.gameCamera->backgroundColor, single.startColor.min,
                         mixed.startColor.max};
  EXPECT_THAT(whole, testing::Each(kBlue));
  // At 10 particles a second, the 0.2 seconds waited would give about 2, so nine or more means the
  // system was filled ahead of time.
  EXPECT_GE(mixed.Particles().size(), 9);
  EXPECT_FALSE(scheme.ColorBlueArr[0]->IsActive());

  // No time passes after the second swap, so the sprite and the object sets must turn back within
  // the call itself.
  scheme.SwitchThemeColor();
  EXPECT_EQ(sprite.color, kRed.WithAlpha(0.3f));
  EXPECT_TRUE(scheme.ColorBlueArr[0]->IsActive());
  EXPECT_FALSE(scheme.ColorRedArr[0]->IsActive());
}

TEST_F(StageColorsTest, OnTheLowestTierASchemeSetsTheSceneOnceAndNeverSwaps) {
  // The tier is set before the scheme exists, so the scheme meets it from its first frame.
  UseLowestTier();
  auto& scheme = RedScheme();
  auto& sprite = New<SpriteRenderer>();
  scheme.list_ColorChangeUnit_SpriteRenderer.push_back({{kRed, kBlue, {sprite}}});
  Frames();
  scheme.SwitchThemeColor();
  EXPECT_EQ(TheFog().color, kRed);
  EXPECT_EQ(scheme.gameCamera->backgroundColor, kRed);
  // Still the default white: on this tier the listed sprite gets neither the first colour nor the
  // second.
  EXPECT_EQ(sprite.color, kWhite);
}

TEST_F(StageColorsTest, ASchemeRefillsTheSegmentPoolAndReportsBrokenDataOnce) {
  auto& pool = NewObject().Add<Pool>(Template{"Ball", [](SceneObject&) {}}, 2);
  auto& scheme = RedScheme();
  scheme.templateBall = {"Themed", [](SceneObject& ball) { ball.tag = "themed"; }};
  // The fog has no alternate colour here, yet the same swap must still turn the camera's
  // background blue.
  scheme.fogColor = {kRed};
  scheme.ballColor_Emission = {kRed, kBlue};
  Frames(2);
  scheme.SwitchThemeColor();
  EXPECT_EQ(pool.Take(Vec3(0)).tag, "themed");
  // The pool still holds two objects, so the themed balls replaced the old ones and were not added
  // to them.
  EXPECT_EQ(pool.Object().ChildCount(), 2);
  EXPECT_EQ(log.errors.size(), 2);
  EXPECT_EQ(scheme.gameCamera->backgroundColor, kBlue);
}

TEST_F(StageColorsTest, HitsBrightenAPulsingControllerWhichDimsToItsFloor) {
  auto& controller = New<ColorControllerTheme0>();
  const auto glow = controller.tableHorizonlazerGLOW = MaterialWith("_TintColor");
  // Five frames give six error lines, so an unset target is reported once and not on each frame.
  Frames(5);
  EXPECT_FLOAT_EQ(glow->Tint().b, 0.2f);
  EXPECT_EQ(log.errors.size(), 6) << "one line for each unset target";

  controller.IsHit();
  Frames();
  // One hit lifts the glow from 0.2 to 0.48 by the next frame, and within 40 more frames it is
  // back near its floor.
  EXPECT_FLOAT_EQ(glow->Tint().b, 0.48f);
  Frames(40);
  EXPECT_NEAR(glow->Tint().b, 0.19f, 0.011f);

  // At about 0.28 a hit, twenty hits would add 5.6 if nothing held them back. The tint stays at 1
  // for 50 frames and has dropped below it 15 frames later.
  for (int hit = 0; hit < 20; ++hit) controller.IsHit();
  Frames(50);
  EXPECT_EQ(glow->Tint().b, 1);
  Frames(15);
  EXPECT_LT(glow->Tint().b, 1) << "the bonus has a ceiling";
}

// The result "rbrr" fits a due time that starts at 5 and moves on by 5 with each exchange. Time 5
// is not past it, so red stays. The first hit at 12 exchanges to blue and moves it to 10, the
// second exchanges back and moves it to 15, and the third comes too early.
TEST_F(StageColorsTest, AHitExchangesThePaletteOnlyWhenDueAndOneIntervalAtATime) {
  auto& controller = New<ColorControllerTheme3>();
  controller.timeInterval = 5;
  controller.fogColor = controller.colorPaniGlow = kRed;
  controller.n_fogColor = controller.n_colorPaniGlow = kBlue;
  controller.paniGlow = MaterialWith("_Color");
  Frames(3);
  // Without a hit the glow sinks slightly below zero, so the sign of the red channel tells the
  // palettes apart after a hit.
  EXPECT_FLOAT_EQ(controller.paniGlow->Tint().r, -0.02f);
  EXPECT_FALSE(TheFog().enabled);

  std::string shown;
  for (const float time : {5, 12, 12, 12}) {
    Constants().PLAYER_TIME_PLUS_OFFSET_START_ROAD = time;
    controller.IsHit();
    Frames();
    shown += controller.paniGlow->Tint().r > 0 ? 'r' : 'b';
    // Fog is off for this controller, and its colour takes no blue from n_fogColor even after an
    // exchange.
    EXPECT_EQ(TheFog().color.b, 0);
  }
  EXPECT_EQ(shown, "rbrr");
}

TEST_F(StageColorsTest, TheBlendOfAnExchangeRunsToTheUnscaledTwin) {
  auto& controller = New<ColorControllerTheme1>();
  controller.timeLerpDuration = 0.5f;
  controller.n_colorlightGearGlow = kGreen;
  controller.lightGearGlow = MaterialWith("_TintColor");
  Frames();
  Constants().PLAYER_TIME_PLUS_OFFSET_START_ROAD = 1;
  controller.SwitchThemeColor();
  // At 0.48 of 0.5 seconds the blend is 96% done and close to pure green. Once it is over, the
  // controller goes back to its scaled tone, with green at 0.2 and alpha 0.7.
  Wait(0.48);
  EXPECT_THAT(controller.lightGearGlow->Tint(), IsColor(kGreen));
  Wait(0.1);
  EXPECT_EQ(controller.lightGearGlow->Tint(), (Color{0, 0.2f, 0, 0.7f}));
}

TEST_F(StageColorsTest, ALightWallStageSavesFogAndExtrasOnTheLowestTier) {
  // The normal tier has to come first, because nothing here switches the lowest tier off again.
  // Each pass looks for its own log text, so the first controller's line does not disturb the
  // second count.
  for (const bool lowest : {false, true}) {
    if (lowest) UseLowestTier();
    auto& controller = New<ColorControllerTheme5>();
    controller.obj2Remove = {NewObject()};
    controller.particle_Light_Wall_1 = New<ParticleSystem>();
    controller.particle_Light_Wall_1->rate = 10;
    Frames();
    EXPECT_EQ(TheFog().enabled, !lowest);
    EXPECT_EQ(TheFog().end, 115);
    EXPECT_EQ(controller.obj2Remove[0]->IsActive(), !lowest);
    EXPECT_EQ(controller.particle_Light_Wall_1->Particles().empty(), lowest);
    EXPECT_EQ(log.Count(lowest ? "is fog enable: False" : "is fog enable: True"), 1);
  }
}

TEST_F(StageColorsTest, Theme8RegistersItselfAndExchangesAllButThreeFogPlanes) {
  auto& controller = New<ColorControllerTheme8>();
  const auto plane = [&]() -> MeshRenderer& {
    return NewObject().Add<MeshRenderer>(nullptr, MaterialWith("_Color", 0.4f));
  };
  auto &turning = plane(), &staying = plane();
  auto& walk = New<SpriteRenderer>();
  walk.color.a = 0.4f;
  controller.fog_1_MeshRendererArr = {turning};
  // This plane has an alternate colour as well, and must stay red through the swap.
  controller.fog_b_MeshRendererArr = {staying};
  controller.insideWalkSprite2 = {walk};
  controller.fogPlaneColor_1 = controller.fogPlaneColor_b = controller.insideWalk2 = kRed;
  controller.n_fogPlaneColor_1 = controller.n_fogPlaneColor_b = controller.n_insideWalk2 =
      controller.n_colorGlowBall = kBlue;
  Wait(0.1);
  controller.SwitchThemeColor();
  Wait(0.1);
  // Theme 8 registers in the driver's slot for theme 7.
  EXPECT_EQ(Driver().colorControllerTheme7, &controller);
  EXPECT_EQ(turning.SharedMaterial()->Tint(), kBlue.WithAlpha(0.4f));
  EXPECT_EQ(staying.SharedMaterial()->Tint(), kRed.WithAlpha(0.4f));
  EXPECT_EQ(walk.color, kBlue.WithAlpha(0.4f));
  EXPECT_TRUE(log.Has("Update glow ball color RGBA(0.000, 0.000, 1.000, 1.000)"));
}

TEST_F(StageColorsTest, TheColorCycleCountsOnlyRunningPlay) {
  auto& cycle = New<ColorEnviroment>();
  cycle.colorBlue = kBlue;
  cycle.colorRed = kRed;
  cycle.player = New<Player>();
  // The player component itself is switched off, and the test calls its resume and pause directly.
  cycle.player->SetEnabled(false);
  cycle.climax = New<ParticleSystem>();
  auto& zone = NewObject().Add<MeshRenderer>(nullptr, MaterialWith("_Color"));
  cycle.ActionZone = zone.Object();
  cycle.player->PlayerResume();
  Wait(14);
  cycle.player->PlayerPause();
  Wait(5);
  // Only 14 seconds of play have run. If the 5 paused seconds counted, the clock would stand at 19
  // and the zone would no longer be blue.
  EXPECT_EQ(zone.SharedMaterial()->Tint(), kBlue);
  cycle.player->PlayerResume();
  Wait(1.1);
  // At 15.1 seconds of play the climax particles are already red. The zone is checked 3 seconds
  // later, when its own change is complete.
  EXPECT_EQ(cycle.climax->startColor.min, kRed.WithAlpha(0.2f));
  Wait(3);
  EXPECT_EQ(zone.SharedMaterial()->Tint(), kRed);
}

TEST_F(StageColorsTest, ACameraCanDrawWithoutTheScenesFog) {
  auto& camera = New<Camera>();
  camera.Object().SetPosition({0, 0, -10});
  NewObject().Add<MeshRenderer>(Mesh::Quad(Vec2(20)), MaterialWith("_Color"));
  // The quad is 10 units from the camera and the fog is complete at 1, so the white quad shows as
  // pure fog colour.
  TheFog() = {true, kRed, 0, 1};
  EXPECT_THAT(ColorAt(50, 50), IsColor(kRed));
  camera.Object().Add<NoFogOnCamera>();
  EXPECT_THAT(ColorAt(50, 50), IsColor(kWhite));
  // The scene's fog must still be on after the camera has drawn without it.
  EXPECT_TRUE(TheFog().enabled);
}

}  // namespace
