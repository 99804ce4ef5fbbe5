/*
 * Starts coroutines on components and checks in which frame and order they resume, and when their
 * locals are destroyed. The routines leave their traces in the fixture's frames, notes and steps,
 * which the tests compare after driving the engine. At 60 frames a second, a wait of half a second
 * ends in frame 30. Stopping a routine and destroying its locals are separate moments: the handle
 * can stop it in the middle of a frame, and its locals go later.
 */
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
    // Too long to fit inside the string object, so it owns heap memory. Its use after the action
    // shows that the locals outlive the call that ends the routine.
    const std::string local(100, 'x');
    co_await NextFrame();
    action();
    // Adds 1 for the way to the next wait and 10 for getting past it, so a total of 1 means that
    // it stopped in between.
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

  // The wait and the name are taken by value, so the coroutine keeps its own. References to the
  // caller's temporaries would dangle after its first wait.
  template <class Wait>
  Routine NoteAfter(Wait wait, std::string name) {
    co_await wait;
    Note(name);
  }
  template <class First, class Then>
  Routine NoteAfterBoth(First first, Then then, std::string name) {
    co_await first;
    co_await then;
    Note(name);
  }
  Routine NoteThenStartAnother(Ref<Probe> owner) {
    co_await Seconds(0.5);
    Note("b");
    owner->StartRoutine(NoteAfter(Seconds(0), "started by b"));
  }
  /// Notes when its locals go.
  Routine Guard(std::string name) {
    // Lives in the coroutine's frame, so its destructor notes when that frame is destroyed, even
    // if the wait never ended.
    const Witness witness{this, name + " gone"};
    co_await Seconds(100);
  }

  void Note(const std::string& name) { notes.push_back(name + " @" + std::to_string(Time::Frame())); }

  struct Witness {
    Witness(RoutineTest* test, std::string name) : test(test), name(std::move(name)) {}
    // The source gives up its test pointer and stays silent when it goes. On its way into a
    // coroutine a parameter is moved, and just the last holder may leave a note.
    Witness(Witness&& other) noexcept
        : test(std::exchange(other.test, nullptr)), name(std::move(other.name)) {}
    ~Witness() {
      if (test) test->Note(name);
    }
    RoutineTest* test;
    std::string name;
  };
  Routine FinishNextFrame(Witness /*parameter*/) {
    co_await NextFrame();
    Note("finished");
  }

  std::vector<std::int64_t> frames;
  std::vector<std::string> notes;
  int steps = 0;
};

TEST_F(RoutineTest, RunsAtOnceAndResumesInTheRightFrames) {
  const RoutineHandle handle = NewObject().Add<Probe>().StartRoutine(EveryKindOfWait());
  EXPECT_TRUE(handle.IsRunning());
  Wait(1);
  // The first note comes at the start itself. Inner's half second ends in frame 30, a condition
  // that already holds still takes until 31, the end of that frame is 31 as well, and 0.1 real
  // seconds are 6 frames more.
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
        // Switching the object on again must not bring the routine back.
        owner.Object().SetActive(false);
        owner.Object().SetActive(true);
      },
  };
  for (const Ending ending : endings) {
    steps = 0;
    auto& owner = NewObject().Add<Probe>();
    RoutineHandle handle;
    // The action reads the handle by reference. It runs after a NextFrame, when StartRoutine has
    // returned and the handle is set.
    handle = owner.StartRoutine(ActThenGoOn([&] { ending(owner, handle); }));
    Frames(3);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(RoutineRunner::Current().Count(), 0u);
  }
}

TEST_F(RoutineTest, AnExceptionEndsTheCallersTooAndIsLogged) {
  NewObject().Add<Probe>().StartRoutine(CallThrow());
  Frames(2);
  // The exception passes through the co_await in CallThrow, so the step after it is not reached,
  // and one failure gives one entry in the log.
  EXPECT_EQ(steps, 0);
  EXPECT_THAT(std::exchange(log.exceptions, {}), ElementsAre("inner failure"));
}

TEST_F(RoutineTest, AFrameLooksAtWhatIsDueAndNeverAtWhatSleeps) {
  auto& owner = NewObject().Add<Probe>();
  for (int i = 0; i < 500; ++i) {
    owner.StartRoutine(NoteAfter(Seconds(10), "game"));
    owner.StartRoutine(NoteAfter(RealSeconds(10), "real"));
  }
  owner.StartRoutine(NoteAfter(Until([] { return Time::Now() > 9; }), "condition"));
  Frames(3);
  // The condition is tested each frame; the sleepers are not looked at until their time comes.
  EXPECT_EQ(RoutineRunner::Current().Looks(), 1u);
  Wait(10);
  // The 500 game waits, the 500 real ones and the condition have each resumed once.
  EXPECT_EQ(notes.size(), 1001u);
  EXPECT_EQ(RoutineRunner::Current().Count(), 0u);
}

TEST_F(RoutineTest, ThoseDueInOneFrameResumeInTheOrderOfTheirStarts) {
  const auto frame30 = [] { return Time::Frame() >= 30; };
  auto& owner = NewObject().Add<Probe>();
  // All are due in frame 30: the later starts wake sooner, the first comes to its condition last.
  owner.StartRoutine(NoteAfterBoth(EndOfFrame(), Until(frame30), "a"));
  owner.StartRoutine(NoteThenStartAnother(owner));
  const RoutineHandle never = owner.StartRoutine(NoteAfter(Until([] { return false; }), "never"));
  // 0.495 and, below, 0.49 seconds are 29.7 and 29.4 frames, so both waits end in frame 30.
  owner.StartRoutine(NoteAfter(RealSeconds(0.495), "c"));
  owner.StartRoutine(NoteAfter(Until(frame30), "d"));
  owner.StartRoutine(NoteAfter(Seconds(0.49), "e"));
  owner.frame = [&] {
    if (Time::Frame() == 29) owner.StartRoutine(NoteAfter(NextFrame(), "f"));
  };
  // Stopped after the routines' step, it leaves its place among the waiters on a condition.
  owner.lateFrame = [&] {
    if (Time::Frame() == 10) never.Stop();
  };
  Wait(0.6);
  // The routine that b starts waits 0 seconds, yet it resumes in frame 31: a wait begun during the
  // routines' step is not over in the same step.
  EXPECT_THAT(notes, ElementsAre("a @30", "b @30", "c @30", "d @30", "e @30", "f @30", "started by b @31"));
}

TEST_F(RoutineTest, AnEndedRoutinesLocalsGoAtTheEndOfTheFrameInWhichItEnded) {
  struct Ending {
    const char* way;
    std::function<void(Probe&, RoutineHandle)> end;
    // How many frames after the ending the locals go.
    int framesLater;
  };
  const Ending endings[] = {
      {"stop", [](Probe&, RoutineHandle routine) { routine.Stop(); }, 0},
      {"stop all", [](Probe& owner, RoutineHandle) { owner.StopAllRoutines(); }, 0},
      {"switch off and on",
       [](Probe& owner, RoutineHandle) {
         owner.Object().SetActive(false);
         owner.Object().SetActive(true);
       },
       0},
      {"switch the parent off",
       [](Probe& owner, RoutineHandle) { owner.Object().Parent()->SetActive(false); }, 0},
      {"destroy now", [](Probe& owner, RoutineHandle) { owner.Object().DestroyNow(); }, 0},
      // These take the owner away when the frame ends, after its routines were looked at.
      {"destroy", [](Probe& owner, RoutineHandle) { owner.Object().Destroy(); }, 1},
      {"destroy the component", [](Probe& owner, RoutineHandle) { owner.DestroyComponent(); }, 1},
  };
  for (const auto& [way, end, framesLater] : endings) {
    SCOPED_TRACE(way);
    notes.clear();
    SceneObject& parent = NewObject("Parent");
    auto& owner = parent.AddChild("Owner").Add<Probe>();
    // The ending comes from an object outside the parent, so it can switch off or destroy the
    // owner without ending its own callback.
    auto& actor = NewObject("Actor").Add<Probe>();
    const RoutineHandle routine = owner.StartRoutine(Guard("guard"));
    // One started as its owner goes ends with it.
    owner.destroy = [&] { owner.StartRoutine(Guard("last")); };
    const std::int64_t endFrame = Time::Frame() + 3;
    actor.frame = [&] {
      if (Time::Frame() != endFrame) return;
      end(owner, routine);
      // The ending must not destroy the locals on the spot, as the routine's owner may still be in
      // use in this frame.
      EXPECT_TRUE(notes.empty());
    };
    Frames(6);
    const std::string gone = "gone @" + std::to_string(endFrame + framesLater);
    EXPECT_THAT(notes, testing::Contains("guard " + gone));
    // Covers "last" too, which is started when an ending destroys the owner and must go in the
    // same frame as "guard".
    EXPECT_THAT(notes, testing::Each(testing::EndsWith(gone)));
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(RoutineRunner::Current().Count(), 0u);
    parent.DestroyNow();
    actor.Object().DestroyNow();
  }
}

TEST_F(RoutineTest, AFinishedRoutinesParametersGoAtTheEndOfTheFrameInWhichItFinished) {
  auto& owner = NewObject().Add<Probe>();
  owner.StartRoutine(FinishNextFrame(Witness(this, "parameter gone")));
  // Finished in the routines' step, it still holds its parameters through the frame.
  owner.lateFrame = [&] {
    if (Time::Frame() == 1) EXPECT_THAT(notes, ElementsAre("finished @1"));
  };
  Frames(2);
  EXPECT_THAT(notes, ElementsAre("finished @1", "parameter gone @1"));
}

TEST_F(RoutineTest, TheRoutinesThatEndInOneFrameGoInTheOrderOfTheirStartsAfterItsEnd) {
  auto& first = NewObject().Add<Probe>();
  auto& second = NewObject().Add<Probe>();
  first.StartRoutine(Guard("first"));
  const RoutineHandle middle = second.StartRoutine(Guard("middle"));
  second.StartRoutine(Guard("last"));
  Frames();
  second.frame = [&] {
    // Ends the routines out of the order of their starts, and middle twice. The notes must still
    // come in that order, once for each.
    second.StopAllRoutines();
    middle.Stop();
    first.Object().SetActive(false);
    // Its note comes first, which shows that waits for the end of the frame resume before the
    // ended routines are destroyed.
    second.StartRoutine(NoteAfter(EndOfFrame(), "end of frame"));
    second.frame = nullptr;
  };
  Frames(2);
  EXPECT_THAT(notes, ElementsAre("end of frame @2", "first gone @2", "middle gone @2", "last gone @2"));
}

TEST_F(RoutineTest, TheEnginesEndTakesTheRoutinesLeftInTheOrderOfTheirStarts) {
  auto& owner = NewObject().Add<Probe>();
  const RoutineHandle first = owner.StartRoutine(Guard("first"));
  for (const char* name : {"second", "third", "fourth"}) owner.StartRoutine(Guard(name));
  first.Stop();
  Frames();
  // Drops the note of the first routine, which went with the frame it was stopped in. What follows
  // comes from the engine's end alone.
  notes.clear();
  // The notes written meanwhile read the frame number, so the time must still answer while the
  // engine goes down.
  engine.reset();
  EXPECT_THAT(notes, ElementsAre("second gone @1", "third gone @1", "fourth gone @1"));
}
