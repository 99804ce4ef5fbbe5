/*
 * Checks small parts of the playfield one at a time, without starting a level. Each test builds
 * its objects, sets by hand the references that the components need, lets engine time pass with
 * Wait or Frames, and then looks at the state that results. The waits are chosen to fall on either
 * side of the moment when something should change.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/OnsetAnalyzer.h"
#include "engine/motion/AnimationPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/analysis/NoteGeneratorBase.h"
#include "gameplay/play/BallStart.h"
#include "gameplay/play/CameraPlacers.h"
#include "gameplay/play/CamerasController.h"
#include "gameplay/play/Obstacle.h"
#include "gameplay/play/PlayerColliders.h"
#include "scenes/playfield/TrackPieces.h"
#include "support/EngineTest.h"

namespace {

using FieldExtrasTest = EngineTest;

TEST_F(FieldExtrasTest, TheStartBlockTurnsItsArrowAndAnEarlyHitCancelsItsIndicator) {
  BallStart& waiting = *Build(field::BuildStartBlock).Get<BallStart>();
  BallStart& hit = *Build(field::BuildStartBlock).Get<BallStart>();
  // Only one block is hit, and before a frame has passed, so the other shows what the same second
  // does to an untouched block.
  hit.OnHit();
  Wait(1);
  // The point at x 1 has come round to x -1: half a turn after one second.
  EXPECT_NEAR(waiting.arrowBox->ToWorld({1, 0, 0}).x, -1, 1e-4);
  EXPECT_TRUE(waiting.indicator->IsPlaying(BallStart::kIndicatorClip));
  EXPECT_FALSE(hit.indicator->Object().IsActive());
  EXPECT_TRUE(hit.hitEffect->Object().IsActive());
  Wait(1.1);
  EXPECT_FALSE(hit.hitEffect->Object().IsActive());
}

TEST_F(FieldExtrasTest, AnObstacleBurstsAndIsThenReadyAgain) {
  Obstacle& obstacle = *Build(field::BuildObstacle).Get<Obstacle>();
  obstacle.Destroy();
  // The burst must end between 1.9 and 2.1 seconds. The mesh is then switched on again under an
  // object that is off, which is why its own flag is read.
  Wait(1.9);
  EXPECT_FALSE(obstacle.mesh->IsActiveSelf());
  Wait(0.2);
  EXPECT_FALSE(obstacle.Object().IsActive());
  EXPECT_TRUE(obstacle.mesh->IsActiveSelf());
}

TEST_F(FieldExtrasTest, TheScreenSplitsAfterASecond) {
  auto& cameras = NewObject().Add<CamerasController>();
  cameras.mainCharacterCamera = NewObject().Add<Camera>();
  cameras.opponentCharacterCamera = NewObject().Add<Camera>();
  cameras.ShowAllChar();
  // At 0.9 seconds the view is still whole. By 3.1 the split must be finished, as the halves are
  // compared exactly.
  Wait(0.9);
  EXPECT_EQ(cameras.mainCharacterCamera->viewport.Width(), 1);
  Wait(2.2);
  EXPECT_EQ(cameras.mainCharacterCamera->viewport.Width(), 0.5f);
  EXPECT_EQ(cameras.opponentCharacterCamera->viewport.min.x, 0.5f);
}

TEST_F(FieldExtrasTest, CamerasTakeTheirMarkAndDriftLevelWithTheMainOne) {
  auto& marked = NewObject().Add<AbTestCamPosition>();
  marked.CamPos2 = NewObject();
  marked.CamPos2->SetLocalPosition({1, 6, -10});
  auto& opponent = NewObject().Add<OpponentCamera>();
  opponent.mainCamera = marked.Object().Add<Camera>();
  opponent.mainCharacterBody = NewObject();
  opponent.opponentCharacterBody = NewObject();
  opponent.opponentCharacterBody->SetPosition({0, -2, 0});
  // The wait is long enough for the drift to settle. The height of 4 is the main camera's 6
  // lowered by the opponent's -2, while x and z stay at 0.
  Wait(10);
  EXPECT_EQ(marked.Object().Position(), Vec3(1, 6, -10));
  EXPECT_NEAR(glm::distance(opponent.Object().Position(), Vec3(0, 4, 0)), 0, 0.01);
}

TEST_F(FieldExtrasTest, TheCollideCheckerRemembersItsMeshsScale) {
  auto& checker = NewObject().Add<PlayerCollideChecker>();
  checker.meshHolder = NewObject();
  // The scale is set after the component was added but before its first frame, so a value read
  // during Add would be too early.
  checker.meshHolder->SetLocalScale(2);
  Frames();
  EXPECT_EQ(checker.originalScale, Vec3(2));
}

TEST_F(FieldExtrasTest, TheNoteGeneratorFindsWhereTonesBegin) {
  constexpr int kRate = 44100;
  const std::vector<float> starts{0.3f, 0.75f, 1.6f};
  std::vector<float> samples(2 * kRate);
  for (const float start : starts) {
    // A tone lasts a third of a second and fades out, so it ends before the next begins, and the
    // last one ends near 1.93, inside the two seconds of samples.
    for (int i = 0; i < kRate / 3; ++i)
      samples[int(start * kRate) + i] = std::sin(0.1f * i) * std::exp(-20.0f * i / kRate);
  }
  auto& generator = NewObject().Add<NoteGeneratorBase>();
  generator.analyzer = generator.Object().Add<OnsetAnalyzer>();

  std::string error;
  generator.GetNoteData(AudioClip::FromSamples({}, 1, kRate, "Hush"), {},
                        [&](const auto& text) { error = text; });
  EXPECT_EQ(error, "Clip is null: Hush");

  std::vector<float> found;
  generator.GetNoteData(AudioClip::FromSamples(samples, 1, kRate),
                        [&](const auto&, const auto& times) { found = times; });
  Wait(0.2);
  // Pointwise also compares the sizes, so a missed or an extra onset fails as well as one that is
  // more than 0.02 off.
  EXPECT_THAT(found, testing::Pointwise(testing::FloatNear(0.02f), starts));
}

}  // namespace
