/*
 * Launches the game and drives it with scripts to check its stages: which one a song gets, what
 * remains after it goes, whether lights and palette keep time with the music, and what a weak
 * device or a season changes. The fixture's helpers look their objects up at each call, because a
 * launch or a change of stage can replace them. ShowTimesTest needs no launch: it computes cue
 * times straight from level data.
 */
#include "app/wiring/StageDirector.h"
#include "engine/core/EnumName.h"
#include "engine/motion/TweenRunner.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "framework/startup/GSystem.h"
#include "gameplay/play/GamePlayConstant.h"
#include "support/DrawingTest.h"
#include "support/game/LevelTest.h"
#include "themes/colors/ColorControllerThemes0To4.h"
#include "themes/colors/ThemeColorChangeConrtrol.h"
#include "themes/lights/ThemeVisualController.h"
#include "themes/stage/EnvironmentHolder.h"
#include "themes/tm_DBTheme.h"

namespace {

class StageDirectorTest : public LevelTest {
 protected:
  // Background() reads a fixed pixel, so its coordinates belong to this size: x 176 is 4 pixels
  // from the right edge.
  StageDirectorTest() { options.device.screenSize = {180, 320}; }

  static StageDirector& Director() { return *Scene::Current().FindFirst<StageDirector>(); }
  static SceneObject& Stage() { return *EnvironmentHolder::Instance()->currentTheme; }
  static ThemeIndex Active() { return GamePlayConstant::Instance()->themeActive; }
  static UserData& Profile() { return *GSystem::instance()->userData; }
  /// Beside the lanes, half way up.
  static Color Background() { return Renderer::Current().Screenshot()->At(176, 200); }
};

class EveryStageTest : public StageDirectorTest, public testing::WithParamInterface<int> {};

TEST_P(EveryStageTest, PlaysWithoutErrorsAndLeavesNothingBehind) {
  LaunchGame({}, 20);
  // The note at 2 s falls in the first wait of 6 s and the one at 19 s in the stage's own 20 s.
  // The last, at 60 s, lies beyond both waits.
  StartChart({{2}, {19}, {60}});
  // The first catch makes what later ones use again.
  Director().ShowPlainStage();
  Play("wait 6");
  // Counts objects, materials and tweens exactly, so a single one left behind fails the comparison
  // at the end.
  const auto census = [] {
    return std::tuple(Scene::Current().ObjectCount(), Material::LiveCount(), TweenRunner::Current().Count());
  };
  const auto before = census();
  // Drops what the launch logged, so that the checks below judge the stage alone.
  log.errors.clear();

  const auto theme = ThemeIndex(GetParam());
  Play(fmt::format("stage {}\nwait 20", EnumName(theme)));
  EXPECT_EQ(Active(), theme);
  // A theme whose name ends in "_v" has seven lights and any other has none: china_v 7, china_n 0.
  EXPECT_EQ(Stage().GetAllInChildren<LedLight>().size(), EnumName(theme).ends_with("_v") ? 7 : 0);
  // The wiring records the lights that are shown when the stage comes on; a hidden one would never flash.
  EXPECT_EQ(Stage().GetAllInChildren<LedLight>(true).size(), Stage().GetAllInChildren<LedLight>().size());
  EXPECT_TRUE(Renderer::Current().Draw());
  // `Each` also accepts an empty list, so a stage without fog passes, while any other error fails.
  EXPECT_THAT(log.errors, testing::Each("is fog enable: True"));
  EXPECT_FALSE(log.Has("The picture"));

  Director().ShowPlainStage();
  // Gives removals that are put off to the end of a frame time to finish before the count.
  Frames(2);
  EXPECT_EQ(census(), before);
  EXPECT_FALSE(Renderer::Current().fog.enabled);
}

// Range leaves out its end, so the themes 1 to 19 are run. The enum's names label the runs and
// must be unique.
INSTANTIATE_TEST_SUITE_P(, EveryStageTest, testing::Range(1, 20),
                         [](const auto& info) { return EnumName(ThemeIndex(info.param)); });

TEST_F(StageDirectorTest, ASongGetsItsCataloguesStageAndTheMenuThePlainOne) {
  LaunchGame();
  const Color packBackground = tm_DBTheme::Instance()->GetCurrentTheme().m_MainBackground;
  Play("song 4\nstart\nwait 1");
  EXPECT_EQ(Active(), ThemeIndex::china_v);
  EXPECT_THAT(Background(), testing::Not(IsColor(packBackground)));

  // With visual scenes off, the same song gets china_n in place of china_v.
  Profile().isEnableVisualScene = false;
  Levels().BackToHome();
  Play("wait 1\nstart\nwait 1");
  EXPECT_EQ(Active(), ThemeIndex::china_n);
  // One child means that the former stage was removed, not kept beside the new one.
  EXPECT_EQ(EnvironmentHolder::Instance()->holder->ChildCount(), 1);

  Levels().BackToHome();
  EXPECT_EQ(Active(), EnvironmentHolder::kPlainTheme);
  // No song in the catalogue has this ID, so the plain stage with the pack's own background must
  // show.
  Levels().currentLevel.ID = 999;
  Play("wait 1\nstart\nwait 1");
  EXPECT_THAT(Background(), IsColor(packBackground));
}

TEST_F(StageDirectorTest, LightsPulseWithTheBeatAndTheSchemeTurnsAtEachSectionAndPass) {
  LaunchGame({}, 30);
  Play("song 1\nfollow on\nstart\nwait 0.1");
  auto& controller = *Stage().Get<ColorControllerTheme2>();
  const Color firstColor = controller.colorQuad1;
  std::vector<double> turns;
  Stage().Get<ThemeColorChangeConrtrol>()->onSwitched.Connect(
      *this, [&] { turns.push_back(ThePlayer().playerTime); });
  const auto& beam = ThemeVisualController::Instance()->topLeftLedLights.at(0)->meshRenderers.at(0);

  Play("wait 8");
  int rises = 0;
  for (float alpha = 1; ThePlayer().playerTime < 18; playtest->Frame()) {
    // `exchange` returns the last frame's alpha and stores the present one, so a rise counts when
    // alpha grows by more than 0.1 within a frame. Starting at 1 keeps the first frame from
    // counting.
    rises += beam->SharedMaterial()->Tint().a > std::exchange(alpha, beam->SharedMaterial()->Tint().a) + 0.1f;
  }
  // A bar of four beats at 100 a minute lasts 2.4 s, and 12 / 2.4 = 5.
  EXPECT_EQ(rises, 5) << "once a bar for 12 s at 100 beats a minute";

  Play("until pass 2 60\nwait 25");
  using testing::DoubleNear;
  // Sections turn after 10 bars, 10 * 2.4 = 24 s, and then every 8 bars, 19.2 s. The negative time
  // is the turn at the new pass, whose clock starts below zero.
  EXPECT_THAT(turns, testing::ElementsAre(DoubleNear(24, 0.1), DoubleNear(43.2, 0.1), DoubleNear(62.4, 0.1),
                                          testing::Lt(0), DoubleNear(24, 0.1)));
  EXPECT_GT(Loop().CurrentRun().catches, 20);
  EXPECT_EQ(controller.colorQuad1, firstColor) << "no catch exchanges the palette";
  EXPECT_EQ(GamePlayConstant::Instance()->PLAYER_TIME_PLUS_OFFSET_START_ROAD, 0);
}

TEST_F(StageDirectorTest, AWeakPhoneDropsTheAuroraThatAnExchangeBringsOut) {
  // Both devices have four processors, so the clock speed alone decides the outcome.
  for (const auto& [megahertz, kept] : {std::pair{1000, false}, {2400, true}}) {
    options.device.processorCount = 4;
    options.device.processorMegahertz = megahertz;
    LaunchGame();
    Play("start\nstage xmas_v\nwait 0.1");
    auto& scheme = *Stage().Get<ThemeColorChangeConrtrol>();
    SceneObject& second = *scheme.ColorRedArr.at(0);
    EXPECT_FALSE(second.IsActive());
    scheme.SwitchThemeColor();
    // Right after the exchange the object is on at either speed; the wait that follows shows
    // whether it is dropped.
    EXPECT_TRUE(second.IsActive());
    Play("wait 2");
    EXPECT_EQ(second.IsActive(), kept) << megahertz;
  }
}

TEST(ShowTimesTest, NoTempoOrSpeedCuesALightMoreThanThreeTimesASecond) {
  LevelData level;
  // Notes 0.1 s apart are denser than the limit allows, so a light that followed each of them
  // would fail.
  for (int i = 0; i < 600; ++i)
    level.noteList.emplace_back(0.1f * i, LevelData::NoteData::Line::Line1, LevelData::NoteData::Type::Short,
                                0.1f);
  // Cues laid out up to such an end would practically never finish, so the lists must be bounded
  // in another way.
  level.endOfSongTime = 1e30f;
  // Includes a tempo of 0, which has no beat length, and a negative one, whose beats would run
  // backwards.
  for (const auto& [bpm, speed] :
       {std::pair{150, 1.0f}, {150, 1.4f}, {100, 5}, {100'000, 1}, {0, 1}, {-4, 2}}) {
    level.bpm = bpm;
    const ShowTimes times = ShowTimes::Of(level, speed);
    for (const auto* list : {&times.pulses, &times.accents, &times.sections}) {
      // With fewer than two cues there is no pair to compare, and the check below would pass
      // without testing anything.
      ASSERT_GT(list->size(), 1);
      // Cues are in song time, so dividing by the speed gives real seconds: at speed 5, cues 1 s
      // apart come 0.2 s apart and are too close.
      const auto tooClose = [speed = speed](float a, float b) { return (b - a) / speed < 0.333f; };
      EXPECT_TRUE(std::ranges::adjacent_find(*list, tooClose) == list->end()) << bpm << " at " << speed;
    }
  }
}

TEST_F(StageDirectorTest, TheMenuIsDressedOnlyInSeason) {
  LaunchGame();
  const auto isDressed = [](const char* season) {
    // Dereferences what Find returns, so the object must exist out of season too; the sprite alone
    // tells whether it is dressed.
    return bool(Scene::Current().Find(season)->GetInChildren<Image>()->sprite);
  };
  for (const auto& [christmas, halloween] : {std::pair{true, false}, {false, true}, {false, false}}) {
    Profile().isEnableXmasEvent = christmas;
    Profile().isEnableHalloweenEvent = halloween;
    // The changed flags are judged after a run and a return home. The last pair, both false,
    // checks that the dress also comes off.
    Play("wait 0.5\nstart\nwait 1");
    Levels().BackToHome();
    Play("wait 0.5");
    EXPECT_EQ(isDressed("Christmas"), christmas);
    EXPECT_EQ(isDressed("Halloween"), halloween);
  }
}

}  // namespace
