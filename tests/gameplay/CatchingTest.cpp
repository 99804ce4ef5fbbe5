#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/play/Ball.h"
#include "gameplay/play/CharacterAutoMove.h"
#include "gameplay/play/CharacterSkinController.h"
#include "gameplay/play/GamePlayConstant.h"
#include "gameplay/play/NeckExpander.h"
#include "gameplay/play/UnseenSegments.h"
#include "support/game/LevelTest.h"
#include "themes/tm_DBTheme.h"

namespace {

using CatchingTest = LevelTest;

TEST_F(CatchingTest, TheSidewaysDistanceDecidesPointsAndNeckAndTheNextLaneIsAMiss) {
  struct Case {
    float x;
    int points;
    float growth;
  };
  StartChart({{1}, {2}, {3}, {4}, {5}, {6}, {30}});
  double due = 0;
  for (const auto [x, points, growth] : {Case{0.19f, 4, 0.5f},
                                         {-0.21f, 2, 0.25f},
                                         {0.39f, 2, 0.25f},
                                         {0.41f, 1, 0.125f},
                                         {-0.64f, 1, 0.125f}}) {
    SCOPED_TRACE(x);
    const int score = Animal().score;
    const Bounds neck = Animal().neckExpander->firstNeck->WorldBounds();
    const float body = Animal().GetBodyPos().y;
    DragTo(x);
    PlayTo(++due + 0.1);

    const Bounds grown = Animal().neckExpander->firstNeck->WorldBounds();
    EXPECT_EQ(Animal().score - score, points);
    EXPECT_NEAR(grown.max.y, neck.max.y, 1e-4);
    EXPECT_NEAR(grown.min.y, neck.min.y - growth, 1e-4);
    EXPECT_NEAR(Animal().GetBodyPos().y, body - growth, 1e-4);
  }
  EXPECT_FLOAT_EQ(Animal().GetScoreTypePercentage(ScoreType::Amazing), 40);

  DragTo(1);
  Play("until lives 1 2\nuntil catches 5 0");
}

// Each grade takes in the lower edge of its band and leaves the upper to the next.
TEST(GradeTest, EachGradeRunsFromItsEdgeUpToTheNext) {
  for (const auto& [distance, grade] : {std::pair{0.f, ScoreType::Perfect},
                                        {0.19f, ScoreType::Perfect},
                                        {0.2f, ScoreType::Amazing},
                                        {0.39f, ScoreType::Amazing},
                                        {0.4f, ScoreType::ItsOK},
                                        {0.64f, ScoreType::ItsOK}}) {
    EXPECT_EQ(Player::GradeOf(distance), grade) << distance;
  }
}

TEST_F(CatchingTest, ANoteOneLaneBeyondTheFiveIsCaughtAtTheBandsEdge) {
  StartChart({{1, -1}, {2, 5}, {3, -1, 0.3}, {30}});
  DragTo(-3);
  EXPECT_FLOAT_EQ(Animal().Object().Position().x, -2.5);
  PlayTo(1.1);
  DragTo(3);
  PlayTo(2.1);
  DragTo(-3);
  PlayTo(3.4);
  Play("until catches 5 0\nuntil lives 2 0");
}

TEST_F(CatchingTest, ACatchHappensInTheFrameInWhichItsNoteIsDue) {
  std::vector<double> clocks;
  StartChart({{1.005}, {2.005, 2, 0.25}, {30}});
  Loop().onCatch.Connect(*this, [&](const Ball&, ScoreType) { clocks.push_back(ThePlayer().playerTime); });
  PlayTo(3);

  const std::vector<double> due{1.005, 2.005, 2.105, 2.205};
  ASSERT_EQ(clocks.size(), due.size());
  for (std::size_t i = 0; i < due.size(); ++i) EXPECT_NEAR(clocks[i], due[i] + kFrame / 2, kFrame / 2);
}

TEST_F(CatchingTest, EverySegmentStandsWhereItsTimeSaysAtTheEndOfEveryFrame) {
  StartChart({{0.5}, {1.3}, {2.1}, {3.7}, {4.4}, {6}});
  int checked = 0;
  const auto check = [&] {
    for (const auto& ball : Spawner().ballList) {
      const double ahead = ball->timeAppear - ThePlayer().playerTime;
      ASSERT_NEAR(ball->Object().Position().y, ahead * 5, 1e-3);
      ASSERT_LT(ahead, 3);
      ++checked;
    }
  };
  // Uneven frames, and far enough for segments to come from the pool a second time at another speed.
  for (int frame = 0; frame < 2000 && Loop().CurrentRun().pass < 3; ++frame) {
    playtest->Frame(frame % 50 == 49 ? 0.5 : 0.004 * (1 + frame % 7));
    check();
  }
  EXPECT_EQ(Loop().CurrentRun().catches, 12);
  EXPECT_GT(checked, 500);
}

TEST_F(CatchingTest, ALongNoteIsMadeAsItComesNearAndEachSegmentStandsAsIfAllWereMadeAtOnce) {
  StartChart({{0.5, 2, 30}, {40}});
  int spared = 0;
  const auto check = [&spared] {
    const auto& balls = Spawner().ballList;
    const std::vector<float> all = Spawner().Heights();
    ASSERT_FALSE(all.empty());
    const Ball* before = nullptr;
    for (const auto& each : balls) {
      const Ball& ball = *each;
      const double ahead = ball.timeAppear + 0.1 * double(ball.spawnOrder.segment) - ThePlayer().playerTime;
      ASSERT_NEAR(ball.Object().Position().y, ahead * 5, 1e-3) << ball.spawnOrder.segment;
      if (before) ASSERT_EQ(ball.spawnOrder.segment, before->spawnOrder.segment + 1);
      before = &ball;
    }
    // Nothing is missing, made or not, and segments are made or kept unseen up to well above the screen.
    ASSERT_EQ(Loop().CurrentRun().catches + spared + int(all.size()), 300);
    const std::size_t placed = balls.size() + Spawner().Object().Get<UnseenSegments>()->size();
    if (placed < all.size()) ASSERT_GT(all[placed - 1] + 0.5f, 3 * 5);
    if (!balls.empty()) ASSERT_EQ(balls.back()->Object().Position().y, all[balls.size() - 1]);
  };
  for (int frame = 0; ThePlayer().playerTime < 10; ++frame) {
    playtest->Frame(frame % 50 == 49 ? 0.5 : 0.004 * (1 + frame % 7));
    check();
  }
  // A pause spares the four oldest, as it would have if they had all been made.
  Spawner().Pause();
  Spawner().Resume();
  spared = 4;
  check();
  PlayTo(33);
  EXPECT_EQ(Loop().CurrentRun().catches, 296);
  EXPECT_TRUE(Spawner().ballList.empty());
}

TEST_F(CatchingTest, LongNotesMadeLateTogetherStandInSpawnOrderAmongTheRest) {
  // Three long notes overlap, so each one's late segments go between the others' and before the last note.
  StartChart({{0.5, 2, 12}, {0.5, 2, 12}, {0.6, 2, 12}, {20}});
  int checked = 0;
  for (int frame = 0; ThePlayer().playerTime < 14; ++frame) {
    playtest->Frame(frame % 50 == 49 ? 0.5 : 0.004 * (1 + frame % 7));
    const Ball* before = nullptr;
    for (const auto& each : Spawner().ballList) {
      const Ball& ball = *each;
      const double ahead = ball.timeAppear + 0.1 * double(ball.spawnOrder.segment) - ThePlayer().playerTime;
      ASSERT_NEAR(ball.Object().Position().y, ahead * 5, 1e-3);
      if (before) ASSERT_LT(before->spawnOrder, ball.spawnOrder);
      before = &ball;
      ++checked;
    }
  }
  EXPECT_GT(checked, 10'000);
  PlayTo(19);
  EXPECT_EQ(Loop().CurrentRun().catches, 3 * 120);
}

// A pause holds the segments of a long note that are still to be made with the rest, so that once play goes
// on they are made where their times put them.
TEST_F(CatchingTest, APauseHoldsALongNoteWholeTheSegmentsNotYetMadeIncluded) {
  StartChart({{0.5, 2, 30}, {40}});
  PlayTo(5);
  Play("pause\nresume\nwait 3\ntap Resume");
  int checked = 0;
  for (int frame = 0; ThePlayer().playerTime < 15; ++frame) {
    playtest->Frame(frame % 50 == 49 ? 0.5 : 0.004 * (1 + frame % 7));
    const std::vector<float> all = Spawner().Heights();
    for (std::size_t i = 1; i < all.size(); ++i) ASSERT_NEAR(all[i] - all[i - 1], 0.1 * 5, 1e-3) << i;
    for (const auto& ball : Spawner().ballList) {
      const double ahead = ball->timeAppear + 0.1 * double(ball->spawnOrder.segment) - ThePlayer().playerTime;
      ASSERT_NEAR(ball->Object().Position().y, ahead * 5, 1e-3) << ball->spawnOrder.segment;
    }
    checked += int(all.size());
  }
  EXPECT_GT(checked, 50'000);
  PlayTo(33);
  EXPECT_EQ(Loop().CurrentRun().catches, 300 - 4);
}

// A resume spares the four oldest segments as it would if every one had been made at its note's spawn: a
// long note's segments that are not made yet count as far as they go, and the rest are the next note's.
TEST_F(CatchingTest, AResumeSparesTheFourOldestSegmentsMadeOrNot) {
  // The long note's last segment is each of the four in turn; then two long notes run at once.
  const std::vector<std::vector<Note>> charts{{{1, 2, 7.95}, {2}, {30}},
                                              {{1, 2, 8.05}, {2}, {30}},
                                              {{1, 2, 8.15}, {2}, {30}},
                                              {{1, 2, 8.25}, {2}, {30}},
                                              {{1, 2, 8.05}, {1.5, 1, 8.05}, {2}, {30}}};
  for (const auto& chart : charts) {
    SCOPED_TRACE(fmt::format("{} notes, the first held {:g} s", chart.size(), chart.front().hold));
    StartChart(chart);
    PlayTo(-0.9);
    std::vector<float> before = Spawner().Heights();
    ASSERT_GT(before.size(), 80u);
    while (!before.empty()) {
      Loop().PauseGame();
      Loop().ResumeGame();
      const std::vector<float> after = Spawner().Heights();
      const std::vector<float> left(before.begin() + std::min<std::size_t>(4, before.size()), before.end());
      EXPECT_EQ(after, left);
      if (after != left) break;
      before = after;
    }
  }
}

// A note due before its pass begins is made in that pass only if a finger could still catch it. One that
// would stand below the catch costs no life and draws no aim: the pass plays as if it were not there.
TEST_F(CatchingTest, ANoteDueBeforeItsPassBeginsIsMadeOnlyInThePassesThatCanCatchIt) {
  struct Frame {
    int pass, catches, lives;
    float x;
  };
  const auto play = [this](std::vector<Note> chart) {
    StartChart(chart);
    Play("follow on");
    std::vector<Frame> frames;
    while (Loop().CurrentRun().pass < 4 && frames.size() < 3'000) {
      playtest->Frame();
      frames.push_back({Loop().CurrentRun().pass, Loop().CurrentRun().catches, ThePlayer().GetLife(),
                        Animal().Object().Position().x});
    }
    Play("follow off");
    return frames;
  };
  const std::vector<Note> rest{{0.5}, {1.5, 3}};
  const std::vector<Frame> without = play(rest);
  ASSERT_EQ(without.back().catches, 6);

  struct Case {
    double time;
    int lane;
    /// The first pass that catches it, or 0 for none. The first pass's clock starts at -2, the others' at
    /// -2.5.
    int firstCaught;
  };
  for (const auto [time, lane, firstCaught] : {Case{-2.2, 2, 2},
                                               {-2.4, 2, 2},
                                               {-2.7, 2, 0},
                                               {-3.0, 2, 0},
                                               {-2.9, 1, 0},
                                               {-1, 2, 1},
                                               {-2.05, 2, 1},
                                               {-2.3, 2, 2}}) {
    SCOPED_TRACE(fmt::format("a note at {} in lane {}", time, lane));
    std::vector<Note> chart = rest;
    chart.insert(chart.begin(), {time, lane});
    const std::vector<Frame> with = play(chart);
    EXPECT_EQ(with.size(), without.size());
    const auto differs = [&](std::size_t i) {
      const Frame &was = without[i], &is = with[i];
      if (is.pass != was.pass || is.lives != was.lives) return true;
      const bool caughtYet = firstCaught > 0 && is.pass >= firstCaught;
      return !caughtYet && (is.catches != was.catches || is.x != was.x);
    };
    std::size_t frame = 0;
    const std::size_t frames = std::min(with.size(), without.size());
    while (frame < frames && !differs(frame)) ++frame;
    if (frame < frames) {
      const Frame &was = without[frame], &is = with[frame];
      ADD_FAILURE() << fmt::format(
          "frame {}: pass {}, {} catches, {} lives, at {}; without it {}, {}, {}, {}", frame, is.pass,
          is.catches, is.lives, is.x, was.pass, was.catches, was.lives, was.x);
    }
    // Three passes, the last note of the third caught as the fourth begins.
    EXPECT_EQ(with.back().catches, without.back().catches + (firstCaught > 0 ? 4 - firstCaught : 0));
  }
}

// Resumes may take every made segment of a long note while more of it waits to be made: the next of the
// animal's segments is still the long note's.
TEST_F(CatchingTest, TheNextSegmentIsTheLongNotesWhenResumesHaveTakenAllOfItThatWasMade) {
  StartChart({{1, 2, 30}, {2, 4}, {40}});
  PlayTo(-0.9);
  // A pause makes the segments that stood unseen above the view.
  Loop().PauseGame();
  const std::int64_t held = Spawner().ballList.front()->spawnOrder.request;
  const auto isHeld = [held](const auto& ball) { return ball->spawnOrder.request == held; };
  int resumes = 0;
  for (;; Loop().PauseGame()) {
    Loop().ResumeGame();
    ++resumes;
    if (std::ranges::none_of(Spawner().ballList, isHeld)) break;
  }
  ASSERT_GT(resumes, 10);
  const Ball* next = Spawner().NextBallOf(Animal());
  ASSERT_TRUE(next);
  EXPECT_EQ(next->spawnOrder.request, held);
  EXPECT_EQ(next->spawnOrder.segment, 4 * resumes);
}

// Segments above the view are kept as places and made as they come near it: the play is that of segments
// made at their spawn, to the bit.
TEST_F(CatchingTest, SegmentsAboveTheViewStandAndAreCaughtAsIfMadeAtTheirSpawn) {
  std::vector<Note> chart;
  for (int i = 0; i < 30; ++i) {
    chart.push_back({1 + 0.17 * i, i == 10 ? 3 : 2});
    // Some of one moment, which fall alike; one of them, beside, is missed.
    if (i % 4 == 0) chart.push_back({1 + 0.17 * i, i == 20 ? 4 : 2});
  }
  chart.push_back({2.2, 2, 1.5});
  chart.push_back({2.2, 2, 1.5});
  chart.push_back({4.9, 2, 3});
  chart.push_back({30});
  std::size_t mostUnseen = 0;
  SceneObject* parent = nullptr;
  Vec3 placed(0);
  const auto play = [&](const UnseenSegments* unseen) {
    StartChart(chart);
    std::vector<std::string> frames;
    for (int frame = 0; frame < 2000 && ThePlayer().playerTime < 9; ++frame) {
      playtest->Frame(frame % 50 == 49 ? 0.5 : 0.004 * (1 + frame % 7));
      std::string line =
          fmt::format("{} {} {}:", Loop().CurrentRun().catches, Animal().GetScore(), ThePlayer().GetLife());
      for (const float height : Spawner().Heights()) line += fmt::format(" {:a}", height);
      frames.push_back(line);
      if (unseen) mostUnseen = std::max(mostUnseen, unseen->size());
      // A pause and a resume, which spares the oldest few.
      if (frame == 300) Spawner().Pause();
      if (frame == 303) Spawner().Resume();
      // The parent away and turned for a while, and back.
      if (frame == 150 || frame == 250) {
        parent->SetLocalPosition(frame == 150 ? placed + Vec3(0.013f, 0.37f, 0) : placed);
        parent->SetLocalAngles({0, 0, frame == 150 ? 0.3f : 0});
      }
    }
    return frames;
  };
  // The segments' parent where the world is, and elsewhere, which takes the longer way to the bit.
  const std::vector<Vec3> placements{Vec3(0), {0.013f, 0.37f, 0}};
  LaunchGame();
  parent = &Spawner().Object();
  UnseenSegments& unseen = *parent->Get<UnseenSegments>();
  std::vector<std::vector<std::string>> late, atOnce;
  for (const Vec3 placement : placements) {
    parent->SetLocalPosition(placed = placement);
    late.push_back(play(&unseen));
    EXPECT_GT(mostUnseen, 5u);
    mostUnseen = 0;
  }
  unseen.DestroyComponent();
  Frames();
  for (const Vec3 placement : placements) {
    parent->SetLocalPosition(placed = placement);
    atOnce.push_back(play(nullptr));
    EXPECT_GT(Loop().CurrentRun().catches, 40);
  }
  for (std::size_t run = 0; run < placements.size(); ++run) {
    ASSERT_EQ(late[run].size(), atOnce[run].size());
    for (std::size_t i = 0; i < late[run].size(); ++i)
      ASSERT_EQ(late[run][i], atOnce[run][i]) << run << " " << i;
  }
}

// Under a parent that stands as the world does, a segment's fall skips the way through the world and back: it
// must land where that way would, to the bit.
TEST_F(CatchingTest, AFallUnderAPlainParentLandsWhereTheWayThroughTheWorldWould) {
  StartChart({{1.5, 2, 1}, {30}});
  PlayTo(0);
  ASSERT_TRUE(Spawner().Object().StandsAsTheWorld());
  const Ball& ball = *Spawner().ballList.front();
  SceneObject& twin = Spawner().Object().AddChild("Twin");
  twin.SetLocalPosition(ball.Object().LocalPosition());
  const auto bits = [](Vec3 point) { return fmt::format("{:a} {:a} {:a}", point.x, point.y, point.z); };
  int frames = 0;
  for (int frame = 0; ball.IsStarted(); ++frame, ++frames) {
    playtest->Frame(frame % 50 == 49 ? 0.3 : 0.004 * (1 + frame % 7));
    if (!ball.IsStarted()) break;
    const float way = GamePlayConstant::Instance()->NOTE_DROP_SPEED * Time::Delta() * ball.speedMultiplier;
    twin.SetPosition(twin.Position() - Vec3(0, way, 0));
    ASSERT_EQ(bits(ball.Object().Position()), bits(twin.Position())) << frame;
  }
  EXPECT_GT(frames, 50);
}

TEST_F(CatchingTest, ManyCatchesInOneFrameSwallowOnce) {
  std::vector<Note> chart;
  for (int i = 0; i < 45; ++i) chart.push_back({1 + 0.2 * i});
  for (int i = 0; i < 20; ++i) chart.push_back({15});
  chart.push_back({30});
  StartChart(chart);
  PlayTo(14.9);
  const SceneObject& swallows = *Animal().neckExpander->upperNeckGroup;
  EXPECT_EQ(swallows.ChildCount(), 0u);
  PlayTo(15.1);
  EXPECT_EQ(Loop().CurrentRun().catches, 65);
  EXPECT_EQ(swallows.ChildCount(), 1u);

  // All segments burst into crumbs of one system, each from where it was caught.
  const ParticleSystem& crumbs = *Scene::Current().Find("Crumbs")->Get<ParticleSystem>();
  EXPECT_EQ(crumbs.Particles().size(), 20u * 5);
  const Vec3 head = Animal().perfectAnchor->Position();
  for (const auto& crumb : crumbs.Particles()) ASSERT_LT(glm::distance(crumb.position, head), 2.0f);
}

TEST_F(CatchingTest, StoppedAndCaughtSegmentsTakeNoFrameStepUntilTheyFallAgain) {
  std::vector<Note> chart(100, Note{2});
  chart.push_back({2.6});
  chart.push_back({30});
  StartChart(chart);
  PlayTo(0.5);
  playtest->Frame();
  const std::size_t falling = Scene::Current().StepLooks();

  // Stopped, they stay where they are; started again, they fall on from there.
  const auto heights = [] {
    std::vector<float> each;
    for (const auto& ball : Spawner().ballList) each.push_back(ball->Object().Position().y);
    return each;
  };
  Spawner().Pause();
  playtest->Frame();
  const std::vector<float> stopped = heights();
  playtest->Frame();
  EXPECT_EQ(heights(), stopped);
  EXPECT_LE(Scene::Current().StepLooks() + 95, falling);
  Spawner().StartGame();
  playtest->Frame(kFrame);
  const std::vector<float> moved = heights();
  ASSERT_EQ(moved.size(), 101u);
  for (std::size_t i = 0; i < moved.size(); ++i) EXPECT_NEAR(moved[i], stopped[i] - 5 * kFrame, 1e-4);

  // Caught, once their crumbs are gone they wait for the pool without a look; the note after them still
  // falls and is caught.
  PlayTo(2.55);
  EXPECT_EQ(Loop().CurrentRun().catches, 100);
  EXPECT_LE(Scene::Current().StepLooks() + 95, falling);
  PlayTo(2.7);
  EXPECT_EQ(Loop().CurrentRun().catches, 101);
}

TEST_F(CatchingTest, TheDragIsRelativeStopsAtTheEdgeAndTurnsTheAnimal) {
  StartChart({{30}});
  const auto x = [] { return Animal().Object().Position().x; };
  const auto facesLeft = [] {
    return Animal().charObj->ToWorld({1, 0, 0}).x < Animal().Object().Position().x;
  };

  Play("down 20 300\nmove 25 300\nmove 30 300\nmove 102 300");
  EXPECT_NEAR(x(), 0.7, 1e-4);
  Play("move 700 300");
  EXPECT_FLOAT_EQ(x(), 2.5);
  Play("move 695 300");
  EXPECT_LT(x(), 2.5);
  EXPECT_FALSE(facesLeft());
  Play("move 628 300\nup");
  EXPECT_NEAR(x(), 1.8, 1e-4);
  EXPECT_TRUE(facesLeft());

  Play("pause\nresume\ndown 300 900\nmove 305 900\nmove 310 900\nmove 100 900\nup");
  EXPECT_NEAR(x(), 1.8, 1e-4);
}

TEST_F(CatchingTest, NeitherASecondFingerNorADragDuringAPauseMakesTheAnimalJump) {
  StartChart({{30}});
  Input& input = Input::Current();
  const auto drag = [&](int finger, std::initializer_list<float> places) {
    for (const float x : places) {
      input.FingerMove({x, 300}, finger);
      Frames();
    }
    return Animal().Object().Position().x;
  };
  input.FingerDown({20, 300}, 0);
  input.FingerDown({600, 300}, 1);
  Frames();
  EXPECT_NEAR(drag(0, {25, 30, 102}), 0.7, 1e-4);
  EXPECT_NEAR(drag(1, {605, 610, 615}), 0.7, 1e-4);
  input.FingerUp(0);
  EXPECT_NEAR(drag(1, {620, 548}), 0, 1e-4) << "the finger that is left takes over";

  Loop().PauseGame();
  drag(1, {300});
  Loop().ResumeGame();
  EXPECT_NEAR(drag(1, {310, 382}), 0.7, 1e-4);
}

TEST_F(CatchingTest, LanesAndHeadFitEveryScreenAndNotesAreSeenInTime) {
  for (const glm::ivec2 size : {glm::ivec2{720, 1280}, {1080, 2340}, {768, 1024}}) {
    options.device.screenSize = size;
    LaunchGame();
    StartChart({{30}});
    DragTo(3);
    Wait(1);
    const Camera& camera = *ThePlayer().gameCamera;
    EXPECT_LE(camera.WorldToScreen(Animal().skinController->head->WorldBounds().max).x, size.x + 1);
    EXPECT_NEAR(camera.WorldToScreen(Vec3(0)).y, size.y / 3.0, 1);
    EXPECT_LT(camera.WorldToScreen({0, 1.2 * 5, 0}).y, size.y * 0.9);
  }
}

TEST_F(CatchingTest, ANewPackDressesTheAnimalItsSegmentsAndTheSky) {
  LaunchGame();
  tm_DBTheme::Instance()->SetTheme(CharacterName::Zebra);
  const ThemePack& zebra = tm_DBTheme::Instance()->GetCurrentTheme();
  StartChart({{0.5}, {30}});
  PlayTo(0);
  EXPECT_EQ(Animal().skinController->head->sprite, zebra.m_Head);
  EXPECT_EQ(Spawner().ballList.front()->spriteRenderer->sprite, zebra.m_Neck);
  EXPECT_EQ(ThePlayer().gameCamera->backgroundColor, zebra.m_MainBackground);
}

TEST_F(CatchingTest, AutomaticPlayAimsByItsWeights) {
  StartChart({{1, 0}, {2, 4}, {3, 1}, {4, 3}, {30}});
  CharacterAutoMove& automatic = *Animal().characterAutoMove;
  automatic._enabled = true;
  PlayTo(1.99);
  automatic.autoMoveParams.itsOKRate = 1;
  PlayTo(2.1);
  EXPECT_EQ(Animal().perfectCount, 2);
  PlayTo(3.1);
  EXPECT_EQ(Animal().itsOKCount, 1);
  automatic.autoMoveParams = {.ohNoRate = 1};
  Play("until lives 1 30");
}

TEST_F(CatchingTest, TheOpponentScheduleAppliesARowOncePerIntervalWhileItsConditionHolds) {
  LaunchGame();
  CharacterAutoMove& automatic = *Animal().characterAutoMove;
  EXPECT_FALSE(automatic.autoMoveUpdateDatas.empty());
  AIParamData row{
      .Condition = "Update_Lower", .StartUpdateTime = 10, .EndUpdateTime = 20, .UpdateInterval = 5};
  row.PerfectRate = 1;
  automatic.autoMoveUpdateDatas = {{row}};
  auto& opponent = NewObject().Add<Character>();

  struct Step {
    float time;
    int opponentScore;
    float rate;
  };
  for (const auto [time, score, rate] :
       {Step{9, 5, 0}, {10, 5, 1}, {14, 5, 1}, {15, 0, 1}, {16, 5, 1}, {20, 5, 2}, {25, 5, 2}}) {
    opponent.score = score;
    automatic.UpdateGameTime(time);
    automatic.UpdateAutoMoveParams(opponent);
    EXPECT_EQ(automatic.autoMoveParams.perfectRate, rate) << time;
  }
}

}  // namespace
