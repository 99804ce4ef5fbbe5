#include "engine/core/Time.h"
#include "engine/scene/RoutineRunner.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

using testing::ElementsAre;

class RoutineTest : public EngineTest {
 protected:
  Routine Inner() {
    co_await Seconds(0.5);
    frames.push_back(Time::Frame());
  }
  Routine EveryKindOfWait() {
    frames.push_back(Time::Frame());
    co_await Inner();
    co_await Until([] { return true; });
    frames.push_back(Time::Frame());
    co_await EndOfFrame();
    frames.push_back(Time::Frame());
    co_await RealSeconds(0.1);
    frames.push_back(Time::Frame());
  }
  Routine ActThenGoOn(std::function<void()> action) {
    const std::string local(100, 'x');
    co_await NextFrame();
    action();
    steps += local.size() == 100;
    co_await NextFrame();
    steps += 10;
  }
  static Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("inner failure");
  }
  Routine CallThrow() {
    co_await Throw();
    ++steps;
  }

  std::vector<std::int64_t> frames;
  int steps = 0;
};

TEST_F(RoutineTest, RunsAtOnceAndResumesInTheRightFrames) {
  const RoutineHandle handle = NewObject().Add<Probe>().StartRoutine(EveryKindOfWait());
  EXPECT_TRUE(handle.IsRunning());
  Wait(1);
  EXPECT_THAT(frames, ElementsAre(0, 30, 31, 31, 37));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, OneThatEndsItselfGetsNoFurtherThanItsNextWait) {
  using Ending = void (*)(Probe&, RoutineHandle);
  const Ending endings[] = {
      [](Probe&, RoutineHandle self) { self.Stop(); },
      [](Probe& owner, RoutineHandle) { owner.StopAllRoutines(); },
      [](Probe& owner, RoutineHandle) { owner.DestroyComponent(); },
      [](Probe& owner, RoutineHandle) { owner.Object().Destroy(); },
      [](Probe& owner, RoutineHandle) { owner.Object().DestroyNow(); },
      [](Probe& owner, RoutineHandle) {
        owner.Object().SetActive(false);
        owner.Object().SetActive(true);
      },
  };
  for (const Ending ending : endings) {
    steps = 0;
    auto& owner = NewObject().Add<Probe>();
    RoutineHandle handle;
    handle = owner.StartRoutine(ActThenGoOn([&] { ending(owner, handle); }));
    Frames(3);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(RoutineRunner::Current().Count(), 0u);
  }
}

TEST_F(RoutineTest, AnExceptionEndsTheCallersTooAndIsLogged) {
  NewObject().Add<Probe>().StartRoutine(CallThrow());
  Frames(2);
  EXPECT_EQ(steps, 0);
  EXPECT_THAT(std::exchange(log.exceptions, {}), ElementsAre("inner failure"));
}
