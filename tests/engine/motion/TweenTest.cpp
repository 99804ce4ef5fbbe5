/*
 * Plays tweens and animation clips by moving the engine through known times, then compares
 * positions, scales and colours with values worked out by hand. Steps are chained on the handle
 * Animate returns and run as the engine advances, by Step in one frame of a given length or by
 * Wait over a span of time. Callbacks that must not run report a failure themselves, so it is
 * enough to let time pass.
 */
#include "engine/motion/AnimationPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenRunner.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace {

struct Lamp : Component {
  Color color = colors::kWhite;
};

}  // namespace

using TweenTest = EngineTest;

TEST_F(TweenTest, EachStepStartsFromWhereTheLastEndedEvenInOneLongFrame) {
  SceneObject& object = NewObject();
  float xAtCall = 0;
  Animate(object)
      .MoveTo({10, 0, 0}, 1)
      .Call([&] { xAtCall = object.Position().x; })
      .MoveTo({10, 8, 0}, 1, Ease::Linear)
      .With()
      .ScaleTo(3, 2, Ease::Linear);
  // The first second takes x to 10. The half second left goes to the two steps joined by With: y
  // gets half way to 8, and the scale a quarter of the way from 1 to 3, which is 1.5.
  engine->Step(1.5);
  EXPECT_EQ(xAtCall, 10);
  EXPECT_EQ(object.Position(), Vec3(10, 4, 0));
  EXPECT_FLOAT_EQ(object.LocalScale().x, 1.5f);
}

TEST_F(TweenTest, AYoyoEndsWhereItBeganAndCompletesOnce) {
  auto& lamp = NewObject().Add<Lamp>();
  int completions = 0;
  const Tween tween =
      Animate(lamp).FadeTo(lamp, 0, 0.5f).Loop(4, LoopMode::Yoyo).OnComplete([&] { ++completions; });
  // Three passes of half a second leave the lamp faded out; the fourth, over at 2 s, brings it
  // back.
  Wait(1.5);
  EXPECT_NEAR(lamp.color.a, 0, 1e-5f);
  Wait(1);
  EXPECT_EQ(lamp.color.a, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, NothingRunsAfterAStopOrOnceTheTargetIsGone) {
  SceneObject& doomed = NewObject();
  SceneObject& survivor = NewObject();
  const auto fail = [] { ADD_FAILURE(); };
  Animate(doomed).MoveTo({1, 0, 0}, 1).OnComplete(fail);
  // The survivor owns this tween, but the lamp it fades belongs to the doomed object, so it has to
  // end with that object as well.
  Animate(survivor).FadeTo(doomed.Add<Lamp>(), 0, 1);
  DelayedCall(doomed, 0.5f, fail);
  // Destroys the target from inside its own tween; the next call in the same chain must already be
  // cut off.
  Animate(doomed).Wait(0.2f).Call([&] { doomed.DestroyNow(); }).Call(fail);
  const Tween stopped = Animate(survivor).MoveTo({6, 0, 0}, 1, Ease::Linear).OnComplete(fail);
  Wait(0.5);
  stopped.Stop();
  Wait(1);
  EXPECT_NEAR(survivor.Position().x, 3, 1e-4f);
  EXPECT_EQ(TweenRunner::Current().Count(), 0u);
}

TEST_F(TweenTest, ATurnTakesTheShortWay) {
  SceneObject& object = NewObject();
  object.SetLocalAngles({0, 0, 170});
  Animate(object).RotateLocalTo({0, 0, -170}, 1, Ease::Linear);
  Wait(0.5);
  // From 170 to -170 is 20 degrees by way of 180, and half way the angle may read as 180 or -180;
  // the long way would be at 0.
  EXPECT_NEAR(std::abs(object.LocalAngles().z), 180, 1e-2f);
}

TEST_F(TweenTest, ATriggeredClipPosesItsTargetCuesOnceAndGivesWayToTheRestingClip) {
  SceneObject& root = NewObject();
  SceneObject& arm = root.AddChild("Arm");
  auto& player = root.Add<AnimationPlayer>();
  int cues = 0;
  AnimationClip wave;
  wave.Drive("Arm", AnimationClip::Channel::Y, {{0, 0}, {1, 4}}).cues.push_back({0.25f, [&](SceneObject&) {
                                                                                   ++cues;
                                                                                 }});
  player.AddClip("Wave", wave);
  player.AddClip("Idle", {.length = 1, .loops = true});
  player.restingClip = "Idle";
  player.AddTrigger("greet", "Wave");

  EXPECT_FALSE(player.SetTrigger("unknown"));
  EXPECT_TRUE(player.SetTrigger("greet"));
  Wait(0.5);
  EXPECT_NEAR(arm.LocalPosition().y, 2, 1e-4f);
  Wait(3);
  // Idle drives nothing, so the arm stays where the last key of Wave left it.
  EXPECT_EQ(arm.LocalPosition().y, 4);
  EXPECT_EQ(cues, 1);
  EXPECT_TRUE(player.IsPlaying("Idle"));
}

TEST_F(TweenTest, StoppingAnOwnersTweensStopsEachMadeSinceTheLastStopAndNoOtherOwners) {
  SceneObject& owner = NewObject();
  SceneObject& other = NewObject();
  const auto fail = [] { ADD_FAILURE(); };
  int done = 0;
  Animate(other).Wait(0.1f).Call([&] { ++done; });
  for (int i = 0; i < 3; ++i) {
    Animate(owner).Wait(0.1f).Call(fail);
    DelayedCall(owner, 0.1f, fail);
    StopTweens(owner);  // several times in one frame, as many catches do
  }
  const Tween kept = Animate(owner).MoveTo({2, 0, 0}, 0.2f);
  Wait(0.5);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(kept.IsPlaying());
  EXPECT_EQ(owner.Position().x, 2);
}

TEST_F(TweenTest, ALongChainPlaysEveryStepInTurnOverManyFramesAndInOneLongOne) {
  // Forty waits of 0.05 s need 2 s: about 120 frames of the first length, or a single one of the
  // second.
  for (const double frame : {1.0 / 60, 3.0}) {
    SceneObject& object = NewObject();
    std::vector<int> calls;
    Tween chain = Animate(object);
    for (int i = 0; i < 40; ++i) chain.Wait(0.05f).Call([&calls, i] { calls.push_back(i); });
    for (double time = 0; time < 2.5; time += frame) engine->Step(frame);
    ASSERT_EQ(calls.size(), 40u) << frame;
    EXPECT_TRUE(std::ranges::is_sorted(calls));
  }
}

TEST_F(TweenTest, EveryPassOfALoopPlaysEachStepThroughItsMiddleAsTheFirstPassDoes) {
  struct Case {
    const char* name;
    LoopMode mode;
    int passes;
    std::vector<std::pair<double, float>> xAt;  // seconds from the start, then x
  };
  // Two steps of one second: x goes 0 to 10, then to 20. A yoyo's even passes go back.
  const Case cases[] = {
      {"restart",
       LoopMode::Restart,
       3,
       {{0.5, 5}, {1.5, 15}, {2.25, 2.5}, {3.75, 17.5}, {5.5, 15}, {6.5, 20}}},
      {"yoyo",
       LoopMode::Yoyo,
       4,
       {{0.5, 5}, {2.5, 15}, {3.75, 2.5}, {4.25, 2.5}, {5.5, 15}, {7.5, 5}, {8.5, 0}}},
  };
  // In the restart case 2.25 s is a quarter second into pass two, so x is 2.5, which needs the
  // first step to begin at 0 again and not at the 20 where the last pass ended. In the yoyo case
  // 3.75 s is 1.75 s into the way back from 20, again 2.5. The last entry of each case falls after
  // the final pass.
  for (const Case& test : cases) {
    SceneObject& object = NewObject();
    const Tween tween = Animate(object)
                            .MoveLocalXTo(10, 1, Ease::Linear)
                            .MoveLocalXTo(20, 1, Ease::Linear)
                            .Loop(test.passes, test.mode);
    double now = 0;
    for (const auto& [time, x] : test.xAt) {
      Wait(time - now);
      now = time;
      EXPECT_NEAR(object.LocalPosition().x, x, 1e-3f) << test.name << " at " << time << " s";
    }
    EXPECT_FALSE(tween.IsPlaying());
  }
}
