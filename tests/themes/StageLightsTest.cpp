/*
 * Tests the stage lights and the driver that runs them, from one light's flashes and fades up to
 * scripted and automatic shows. Lamp creates a light with one sprite in a given group, and
 * CountSwaps adds a scheme that counts colour swaps. The tests then step the driver by hand and
 * read the sprites' alpha, so the lamps must exist before the first step.
 */
#include "themes/StageTest.h"
#include "themes/colors/ThemeColorChangeConrtrol.h"

namespace {

using enum VisualValue;
using testing::IsEmpty;

class StageLightsTest : public StageTest {
 protected:
  // Neither 0 nor 1, so a restored brightness cannot be mistaken for plain off or plain full.
  static constexpr float kAuthored = 0.6f;

  /// The one sprite of a new light in that group, which knows its authored brightness.
  template <class Group>
  SpriteRenderer& Lamp() {
    // The alpha must be set before KeepOriginalAlpha, which records the value that later flashes
    // and fades return to.
    auto& sprite = New<SpriteRenderer>();
    sprite.color.a = kAuthored;
    auto& light = sprite.Object().Add<Group>();
    light.CollectRenderers();
    light.KeepOriginalAlpha();
    Frames();
    return sprite;
  }
  void CountSwaps() {
    auto& scheme = New<ThemeColorChangeConrtrol>();
    // The fog is left out because these tests need just the swap signal.
    scheme.fogEnable = false;
    scheme.onSwitched.Connect(*this, [this] { ++swaps; });
    Frames();
  }
  void StepAt(float time) {
    Constants().GLOBAL_PLAYER_TIME = time;
    Driver().AutoVisualizeLed();
  }

  // It is not reset within a test, so the expected values are running totals.
  int swaps = 0;
};

TEST_F(StageLightsTest, EveryKindOfLampFlashesAndFadesToItsAuthoredAlphaOnceASwitchHasRecordedIt) {
  auto& light = New<LedLight>();
  SceneObject& root = light.Object();
  auto& sprite = root.Add<SpriteRenderer>();
  sprite.color.a = kAuthored;
  const auto shared = MaterialWith("_TintColor", kAuthored);
  auto& tinted = root.Add<MeshRenderer>(nullptr, shared);
  auto& twin = root.Add<MeshRenderer>(nullptr, shared);
  auto& plain = root.Add<MeshRenderer>(nullptr, MaterialWith("_Color", kAuthored));
  auto& particles = root.Add<ParticleSystem>();
  particles.SetSharedMaterial(MaterialWith("_Color", kAuthored));
  // This material has neither of the colour properties the light can fade, which must give one
  // error and leave the other renderers working.
  root.AddChild("Colourless").Add<ParticleSystem>().SetSharedMaterial(MaterialWith("_Emission"));
  light.CollectRenderers();
  const auto alphas = [&] {
    std::vector<float> all{sprite.color.a};
    // The materials are looked up anew each time, since the light may have given a renderer a copy
    // of its own.
    for (Drawable* each : std::array<Drawable*, 4>{&tinted, &twin, &plain, &particles})
      all.push_back(each->SharedMaterial()->Tint().a);
    return all;
  };
  using testing::Each, testing::FloatEq;
  // The bounds exclude both 0 and the authored 0.6, so a fade that jumps straight to either end
  // fails.
  const auto partlyLit = testing::AllOf(testing::Gt(0.05f), testing::Lt(0.55f));

  light.SetFadeOutLight(0.2f);
  light.SetLightInstant();
  Wait(0.5);
  EXPECT_THAT(alphas(), Each(FloatEq(kAuthored))) << "the flash and the fades record nothing themselves";
  EXPECT_EQ(tinted.SharedMaterial(), shared);
  EXPECT_THAT(log.errors, IsEmpty());

  // This switch records the authored alphas, so the same flash that did nothing above now works.
  light.SetAllToZeroAlpha();
  Wait(0.1);
  EXPECT_THAT(alphas(), Each(0));
  light.SetLightInstant();
  // The flash still burns at 0.25 seconds and is out by 0.4.
  Wait(0.25);
  EXPECT_THAT(alphas(), Each(FloatEq(kAuthored)));
  Wait(0.15);
  EXPECT_THAT(alphas(), Each(0));
  EXPECT_EQ(shared->Tint().a, kAuthored) << "another light's renderers would dim too";

  light.SetFadeOutLight(1);  // from dark: it must light up first
  Wait(0.3);
  EXPECT_THAT(alphas(), Each(partlyLit));
  Wait(0.8);
  EXPECT_THAT(alphas(), Each(0));

  // The lamp is fully lit before the fade-in, so being partly lit at 0.3 seconds shows that the
  // fade starts from dark.
  light.SetAllToFullAlpha();
  Wait(0.1);
  light.SetFadeInLight(1);
  Wait(0.3);
  EXPECT_THAT(alphas(), Each(partlyLit));
  Wait(0.8);
  EXPECT_THAT(alphas(), Each(FloatEq(kAuthored)));
  EXPECT_THAT(log.errors, testing::ElementsAre("ERROR Colourless"));
}

TEST_F(StageLightsTest, AScriptPlaysTheCuesOfOneTimeAndSparesTheBeamsWhenItLoops) {
  auto &beam = Lamp<TopLeftLed>(), &walk = Lamp<InsideWalk>();
  CountSwaps();
  Driver().visualDatas = Driver().cachedManualVisual = {
      {.timeAppear = 1, .duration = 1, .leftBeamTop = fadeIn, .changeSceneColor = fadeIn},
      {.timeAppear = 1, .duration = 1, .insideWalkLed = fadeIn},
      {.timeAppear = 2.5f, .changeSceneColor = instant}};

  // The first call changes no light. The second plays both cues of time 1, whose fades begin from
  // dark, and moves curTime on to 2.5. A fadeIn for the scene colour does not count as a swap; the
  // instant one in the third call does.
  Driver().VisualizeLedWithManual();
  EXPECT_EQ(beam.color.a, kAuthored);
  Driver().VisualizeLedWithManual();
  EXPECT_EQ(beam.color.a + walk.color.a, 0);
  EXPECT_EQ(Driver().curTime, 2.5f);
  EXPECT_EQ(swaps, 0);

  Constants().themeActive = ThemeIndex::sword;
  Driver().VisualizeLedWithManual();
  EXPECT_EQ(swaps, 1) << "a cue swaps on any stage";
  // The wait lets the one-second fades finish before the loop is reset.
  Wait(1.1);
  Driver().ResetForEndlessLoop();
  Driver().TurnOffAllAlpha();
  Driver().VisualizeLedWithManual();
  EXPECT_EQ(swaps, 1);
  EXPECT_EQ(beam.color.a, kAuthored);
  EXPECT_EQ(walk.color.a, 0);
}

TEST_F(StageLightsTest, TheAutomaticShowDarkensTheFogAheadOfItsTimeAndRestarts) {
  auto& fog = Lamp<FogColor>();
  CountSwaps();
  Driver().SetAuto(true);
  Driver().autoFogLeds = {10};
  Driver().autoChangeColor = {9, 9.5f};

  StepAt(8);
  Wait(0.5);
  EXPECT_EQ(fog.color.a, kAuthored);
  // The fog's time is 10. Nothing happens at 8, but at 8.1, less than 2 seconds ahead, it starts
  // to go dark.
  StepAt(8.1f);
  Wait(2.1);
  EXPECT_EQ(fog.color.a, 0);
  StepAt(10.1f);
  Wait(0.25);
  EXPECT_EQ(fog.color.a, kAuthored);
  // Both colour times, 9 and 9.5, have passed by 10.1, yet the step takes only one of them.
  EXPECT_EQ(swaps, 1) << "one action a step";

  Driver().ResetForEndlessLoop();
  StepAt(9.1f);
  // Two more swaps come from the reset and this step together, though of the two colour times only
  // 9 has passed.
  EXPECT_EQ(swaps, 3);
}

TEST_F(StageLightsTest, DestroyedLightsAndSchemesAreSkippedAndDropped) {
  Lamp<OutsideWalk>().Object().Destroy();
  auto& living = Lamp<OutsideWalk>();
  // The living light stands between two destroyed ones, so dropping a dead entry must not skip its
  // neighbour.
  Lamp<OutsideWalk>().Object().Destroy();
  CountSwaps();
  // Destroyed at once, with no frame in between for the driver to notice it.
  Driver().colorControllerTheme->Object().DestroyNow();

  Driver().TurnOnAllAlpha();
  Driver().TurnOffAllAlpha();
  EXPECT_EQ(living.color.a, 0);
  EXPECT_EQ(Driver().outsideWalk.size(), 1);
}

TEST_F(StageLightsTest, RandomBeamsNeverRepeatAndTooFewChoicesGiveZero) {
  const std::array beams{&Lamp<TopLeftLed>(), &Lamp<TopRightLed>(), &Lamp<BottomLeftLight>(),
                         &Lamp<BottomRightLight>()};
  Driver().TurnOffAllAlpha();
  const auto flash = [&](void (ThemeVisualController::*option)()) {
    (Driver().*option)();
    std::string lit;
    for (const SpriteRenderer* beam : beams) lit += beam->color.a > 0 ? '*' : '.';
    // The flash has to die out before the next option is read, or two results would mix.
    Wait(0.35);
    return lit;
  };
  // Two draws must give both pairs in either order, which fails if one pair comes twice.
  const std::array pairs{flash(&ThemeVisualController::Option1), flash(&ThemeVisualController::Option1)};
  EXPECT_THAT(pairs, testing::UnorderedElementsAre("**..", "..**"));
  std::string previous;
  for (int i = 0; i < 20; ++i) {
    const std::string lit = flash(&ThemeVisualController::Option2);
    EXPECT_EQ(std::ranges::count(lit, '*'), 1);
    // The exchange stores the new result and hands back the one before; the first comparison is
    // with an empty string and so passes.
    EXPECT_NE(lit, std::exchange(previous, lit));
  }
  // With one choice or fewer, a value different from the last cannot be found, so zero must come
  // back every time.
  for (const int choices : {1, 1, 0, -3}) EXPECT_EQ(Driver().RandomWithoutSamePreviousValue(choices), 0);
}

}  // namespace
