/*
 * Drives a running engine through small scenes and checks when component hooks fire, which frame
 * steps are skipped, how long references stay valid, how pools reuse instances and how child
 * transforms follow their parents. Hooks on Probe components append strings to a list in the
 * fixture, and a test then runs frames and compares that list with the expected sequence. Taking
 * the notes empties the list, so a later check covers just what happened since. Destroying an
 * object and loading a scene take effect during a following frame, which is why many checks come
 * in pairs around a call that runs frames.
 */
#include <numeric>
#include <random>
#include <set>

#include "engine/motion/Tween.h"
#include "engine/scene/Pool.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

using testing::ElementsAre;
using testing::IsEmpty;

class SceneTest : public EngineTest {
 protected:
  // The engine has to go before the members of this class do. Tearing it down runs quit and
  // destroy hooks, and those made by Note write to notes, which would already be gone if the base
  // class were left to release the engine.
  ~SceneTest() override { engine.reset(); }

  // The closure keeps its own copy of the text but reaches notes through this, so it must not be
  // run after the fixture is gone.
  std::function<void()> Note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }
  // Hands out the notes gathered so far and leaves an empty list, so that the next check sees no
  // leftovers.
  std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

  std::vector<std::string> notes;
};

TEST_F(SceneTest, AComponentLivesThroughItsHooksInOrder) {
  const Ref<SceneObject> object = Build([&](SceneObject& root) {
    auto& probe = root.AddChild("Child").Add<Probe>();
    probe.create = Note("create"), probe.enable = Note("enable"), probe.start = Note("start");
    probe.frame = Note("frame"), probe.lateFrame = Note("late");
    probe.disable = Note("disable"), probe.destroy = Note("destroy");
    // Switched off while still being built, so the child's hooks hold back, create included, until
    // the root is switched on.
    root.SetActive(false);
  });
  Frames();
  EXPECT_THAT(TakeNotes(), IsEmpty());

  object->SetActive(true);
  // Create and enable run inside SetActive itself, while start waits for the next frame and comes
  // just before the first frame step.
  EXPECT_THAT(TakeNotes(), ElementsAre("create", "enable"));
  Frames();
  EXPECT_THAT(TakeNotes(), ElementsAre("start", "frame", "late"));

  // Off and on again between two frames gives disable and enable but no second start.
  object->SetActive(false);
  object->SetActive(true);
  object->Destroy();
  // Destroy only marks the object: it takes one more full frame, then gets disable and destroy,
  // and the reference turns empty after that.
  EXPECT_TRUE(object);
  Frames();
  EXPECT_THAT(TakeNotes(), ElementsAre("disable", "enable", "frame", "late", "disable", "destroy"));
  EXPECT_FALSE(object);
}

TEST_F(SceneTest, FrameStepsKeepTheirOrderAndOutliveAThrowingNeighbour) {
  // Made in an order that differs from the sorted one, so that running by creation would give 5
  // before -1 and fail.
  for (const int order : {5, -1, 0}) {
    auto& probe = NewObject().Add<Probe>();
    probe.order = order;
    probe.frame = Note(std::to_string(order));
    // Using an empty Ref throws. This step sits between -1 and 5, so the note from 5 shows that
    // the frame went on after the exception, which ends up in the log.
    if (order == 0) probe.frame = [] { Ref<Probe>()->order = 1; };
  }
  Frames();
  EXPECT_THAT(notes, ElementsAre("-1", "5"));
  EXPECT_EQ(std::exchange(log.exceptions, {}).size(), 1u);
}

TEST_F(SceneTest, AResterSkipsLateStepsUntilWokenAndThenKeepsItsPlace) {
  // The return type is spelled out because a plain lambda would return the probe by value, and the
  // test must change the one in the scene.
  const auto probe = [&](std::string name, int order) -> Probe& {
    auto& added = NewObject(name).Add<Probe>();
    added.order = order;
    added.lateFrame = Note(name);
    return added;
  };
  const Ref<Probe> before = probe("before", 0);
  auto& rester = probe("rester", 0);
  probe("after", 5);
  // Rests from within its own late step: it is noted in the first frame and missing from the
  // second.
  rester.lateFrame = [&] {
    notes.push_back("rester");
    rester.RestLateSteps(true);
  };
  Frames(2);
  EXPECT_THAT(TakeNotes(), ElementsAre("before", "rester", "after", "before", "after"));

  // Its place in the list moves with those that come before it and those that go.
  probe("first", -1);
  Frames();
  // The object goes during the next frame, so the frame below is needed before the rester wakes.
  // By then one entry has come in ahead of it and one has gone.
  before->Object().Destroy();
  Frames();
  TakeNotes();
  rester.RestLateSteps(false);
  Frames();
  EXPECT_THAT(TakeNotes(), ElementsAre("first", "rester", "after"));
}

TEST_F(SceneTest, StepsPassOverWhatIsSwitchedOffAndTakeItUpAgainInItsPlace) {
  std::vector<Ref<Probe>> probes;
  for (int i = 0; i < 100; ++i) {
    auto& probe = NewObject(std::to_string(i)).Add<Probe>();
    probe.frame = Note("frame " + std::to_string(i));
    probe.lateFrame = Note("late " + std::to_string(i));
    probes.emplace_back(probe);
  }
  Frames();
  // The count belongs to the latest frame and is not a running total, hence the earlier figure
  // minus the later one below.
  const std::size_t looks = Scene::Current().StepLooks();
  for (int i = 1; i < 100; ++i) probes[std::size_t(i)]->Object().SetActive(false);
  // One that rests stays at rest through a switch off and on.
  probes[50]->RestLateSteps(true);
  TakeNotes();
  Frames();
  EXPECT_THAT(TakeNotes(), ElementsAre("frame 0", "late 0"));
  // Each of the 99 objects switched off saves one look in the frame list and one in the late list,
  // 198 together.
  EXPECT_EQ(looks - Scene::Current().StepLooks(), 2u * 99);

  probes[50]->Object().SetActive(true);
  probes[99]->Object().SetActive(true);
  Frames();
  // Number 50 gets its frame step back but no late step, since resting is separate from being
  // active. Number 99 gets both.
  EXPECT_THAT(TakeNotes(), ElementsAre("frame 0", "frame 50", "frame 99", "late 0", "late 99"));
}

TEST_F(SceneTest, LongRunsOfSwitchedOffStepsAreNotReadAndOneWokenByAnEarlierStepStillTakesItsStep) {
  std::vector<Ref<Probe>> probes;
  for (int i = 0; i < 1000; ++i) {
    auto& probe = NewObject(std::to_string(i)).Add<Probe>();
    probe.frame = Note("frame " + std::to_string(i));
    probes.emplace_back(probe);
  }
  Frames();
  // With everything on, 1,000 probes with an entry in both the frame and the late list make at
  // least 2,000 entries to walk.
  EXPECT_GE(Scene::Current().StepsWalked(), 2000u);
  for (int i = 1; i < 1000; ++i) probes[std::size_t(i)]->Object().SetActive(false);
  // The first wakes two far on, one of them for this very frame, and puts itself to sleep.
  probes[0]->frame = [&] {
    probes[0]->Object().SetActive(false);
    probes[700]->Object().SetActive(true);
    probes[999]->Object().SetActive(true);
  };
  TakeNotes();
  Frames();
  EXPECT_THAT(TakeNotes(), ElementsAre("frame 700", "frame 999"));
  // The first probe is off by now and wakes nobody, so this frame shows that the two stay on by
  // themselves, and its walk is the one measured below.
  Frames();
  EXPECT_THAT(TakeNotes(), ElementsAre("frame 700", "frame 999"));
  // A few stretches of entries in the two lists, not their 2,000.
  EXPECT_LT(Scene::Current().StepsWalked(), 400u);

  probes[3]->Object().SetActive(true);
  probes[700]->Object().SetActive(false);
  Frames();
  EXPECT_THAT(TakeNotes(), ElementsAre("frame 3", "frame 999"));

  // Steps that come before all the others move the rest on by a whole stretch.
  for (int i = 0; i < 64; ++i) NewObject("early").Add<Probe>().order = -1;
  Frames(2);
  EXPECT_THAT(TakeNotes(), ElementsAre("frame 3", "frame 999", "frame 3", "frame 999"));
}

TEST_F(SceneTest, OneSwitchedOnAmongManySwitchedOffTakesItsStepWhereverItStands) {
  // Enough for several stretches of entries that are passed over whole, and each place at their edges.
  constexpr int kCount = 300;
  std::vector<Ref<Probe>> probes;
  for (int i = 0; i < kCount; ++i) {
    auto& probe = NewObject(std::to_string(i)).Add<Probe>();
    probe.frame = Note("frame " + std::to_string(i));
    probe.Object().SetActive(false);
    probes.emplace_back(probe);
  }
  // Just one probe is on at a time, so a place that is wrongly passed over shows up as an empty
  // list for that index.
  for (int i = 0; i < kCount; ++i) {
    probes[std::size_t(i)]->Object().SetActive(true);
    Frames();
    EXPECT_THAT(TakeNotes(), ElementsAre("frame " + std::to_string(i)));
    probes[std::size_t(i)]->Object().SetActive(false);
  }
}

TEST_F(SceneTest, AnObjectDestroyedAtOnceInMidFrameTakesNoFurtherStep) {
  auto& first = NewObject().Add<Probe>();
  const Ref<Probe> second = NewObject().Add<Probe>();
  second->frame = Note("second");
  first.frame = [&] {
    // The second object is later in the same pass, and its reference is empty at once, without
    // waiting for the end of the frame as with Destroy.
    second->Object().DestroyNow();
    first.Object().DestroyNow();
    EXPECT_FALSE(second);
  };
  Frames(2);
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_EQ(Scene::Current().ObjectCount(), 0u);
}

TEST_F(SceneTest, ARefNeverPointsToASuccessorInTheSamePlace) {
  const Ref<SceneObject> old = NewObject();
  old->Destroy();
  Frames();
  // Gives the freed place several chances to be used again; the old reference must stay empty even
  // if a new object now lives there.
  for (int i = 0; i < 10; ++i) NewObject();
  EXPECT_FALSE(old);
}

TEST_F(SceneTest, LoadingASceneKeepsOnlyMarkedRootsAndCreatesNothingHalfBuilt) {
  Scene& scene = Scene::Current();
  const Ref<SceneObject> kept = NewObject(), dropped = NewObject(), nested = dropped->AddChild("Nested");
  kept->KeepAcrossScenes();
  // The mark counts for roots only: this object is a child of one that is dropped, and goes with
  // it.
  nested->KeepAcrossScenes();
  scene.RegisterScene("Next", [&](Scene& next) {
    // The hook looks up an object that is added on the next line. It can find it, with its tag
    // set, only if create waits until the whole scene has been built.
    next.AddObject("Early").Add<Probe>().create = [&] { notes.push_back(scene.Find("Late")->tag); };
    next.AddObject("Late").tag = "found";
  });
  scene.onLoaded.Connect(*this, [&](const std::string& name) { notes.push_back(name); });

  scene.Load("Next");
  // Load merely asks for the change; the old scene stands until the next frame.
  EXPECT_TRUE(dropped);
  Frames();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped || nested);
  // Create hooks of the new scene run before the loaded signal is sent.
  EXPECT_THAT(notes, ElementsAre("found", "Next"));
  EXPECT_EQ(scene.FindWithTag("found").size(), 1u);
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndCanKeepTheirPlaceWhenMoved) {
  SceneObject& parent = NewObject();
  SceneObject& child = parent.AddChild("Child");
  child.SetLocalPosition({1, 0, 0});
  EXPECT_EQ(child.Position(), Vec3(1, 0, 0));
  parent.SetLocalAngles({0, 0, 90});
  parent.SetLocalScale(2);
  // The offset (1, 0, 0) is doubled to (2, 0, 0) and then turned 90 degrees about z, which gives
  // (0, 2, 0).
  EXPECT_LT(glm::distance(child.Position(), Vec3(0, 2, 0)), 1e-5f);

  // With true the child keeps its place in the world, so what it had from its parent, the turn and
  // the scale of 2, moves into its own local values.
  child.SetParent(nullptr, true);
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 2, 0)), 1e-5f);
  EXPECT_NEAR(child.LocalAngles().z, 90, 1e-3f);
  EXPECT_EQ(child.LocalScale(), Vec3(2));
}

TEST_F(SceneTest, APoolReusesInactiveInstancesAndGrowsWhenAllAreOut) {
  NewObject().Add<Pool>(Template{"Drop", [](SceneObject&) {}}, 1);
  Pool* pool = Pool::Find("Drop");
  ASSERT_NE(pool, nullptr);
  SceneObject& first = pool->Take({1, 2, 3});
  // The pool was made with a single instance and that one is out, so this call has to make
  // another.
  EXPECT_NE(&pool->Take({}), &first);
  // Switching an instance off is what gives it back; there is no separate call for it.
  first.SetActive(false);
  EXPECT_EQ(&pool->Take({4, 0, 0}), &first);
  EXPECT_EQ(first.Position().x, 4);
}

TEST_F(SceneTest, APoolHandsBackWhicheverInstancesWentOutAndMakesNoMoreThanAreInUse) {
  SceneObject& holder = NewObject();
  holder.Add<Pool>(Template{"Drop", [](SceneObject&) {}}, 2);
  Pool& pool = *Pool::Find("Drop");
  std::vector<SceneObject*> taken;
  for (int i = 0; i < 6; ++i) taken.push_back(&pool.Take({}));
  // Given back out of order, leaving 0, 2 and 5 in use.
  for (const int i : {4, 1, 3}) taken[std::size_t(i)]->SetActive(false);
  holder.SetActive(false);  // out of use while inactive, but not handed back
  holder.SetActive(true);
  std::set<SceneObject*> retaken;
  for (int i = 0; i < 3; ++i) retaken.insert(&pool.Take({}));
  // Compared as sets, since the order in which the pool hands them out is not fixed here. Getting
  // 0, 2 or 5 would mean that switching the holder off and on had passed for a return.
  EXPECT_EQ(retaken, (std::set{taken[1], taken[3], taken[4]}));
  EXPECT_EQ(holder.ChildCount(), 6u);
  // All six are out again, so the seventh is newly made and becomes the holder's last child.
  EXPECT_EQ(&pool.Take({}), &holder.Child(6));

  pool.ChangeTemplate(Template{"Drop", [](SceneObject& drop) { drop.tag = "new"; }});
  Frames();
  EXPECT_EQ(pool.Take({}).tag, "new");
  // The seven old instances are gone after the frame, and the pool is back at the two it was made
  // with.
  EXPECT_EQ(holder.ChildCount(), 2u);
}

TEST_F(SceneTest, APoolTakesAgainWhatWentOutOfUseWhileItsObjectWasOff) {
  // Under an object that is off, an instance switching off tells its pool nothing. The object may be off
  // itself or under one that is.
  struct Case {
    const char* name;
    bool parentOff;
  };
  for (const auto [name, parentOff] : {Case{"own object off", false}, Case{"parent off, own on", true}}) {
    SCOPED_TRACE(name);
    SceneObject& switched = NewObject();
    SceneObject& holder = parentOff ? switched.AddChild("Holder") : switched;
    Pool& pool = holder.Add<Pool>(Template{name, [](SceneObject&) {}}, 2);
    // The two instances made up front. Later takes must yield exactly these, in either order.
    const std::set<SceneObject*> both{&holder.Child(0), &holder.Child(1)};
    pool.Take({});  // in use as the pool's object goes off
    switched.SetActive(false);
    pool.Take({});
    for (SceneObject* each : both) each->SetActive(false);
    // A set drops duplicates, so handing out the same instance twice would leave one element and
    // fail the comparison.
    std::set<SceneObject*> taken{&pool.Take({}), &pool.Take({})};
    EXPECT_EQ(taken, both) << "taken while the pool's object is off";

    // This time they go out of use while the object is off but are taken after it is on, so the
    // pool has to notice them on that path too.
    for (SceneObject* each : both) each->SetActive(false);
    switched.SetActive(true);
    taken = {&pool.Take({}), &pool.Take({})};
    EXPECT_EQ(taken, both) << "taken once it is on again";
    EXPECT_EQ(holder.ChildCount(), 2u);

    // Taken and let go again and again while off, a few at a time: it does not grow past twice what is in
    // use.
    for (SceneObject* each : both) each->SetActive(false);
    switched.SetActive(false);
    for (int round = 0; round < 200; ++round) {
      std::vector<SceneObject*> inUse;
      for (int i = 0; i < 5; ++i) inUse.push_back(&pool.Take({}));
      for (SceneObject* each : inUse) each->SetActive(false);
    }
    // Five are in use at a time, so the limit is twice five, although the rounds take 1,000 in
    // total.
    EXPECT_LE(holder.ChildCount(), 10u);
  }
}

TEST_F(SceneTest, EveryObjectFollowsItsParentsWhateverTheOrderOfMovesAndReads) {
  // A chain of four, moved and read in a fixed shuffle; each is where the sum of its offsets puts it.
  std::vector<SceneObject*> chain{&NewObject()};
  for (int i = 1; i < 4; ++i) chain.push_back(&chain.back()->AddChild("Link"));
  std::vector<float> offsets(chain.size(), 0);
  // A fixed seed makes a failing step number repeatable.
  std::mt19937 order(7);
  for (int step = 0; step < 400; ++step) {
    const std::size_t link = order() % chain.size();
    if (order() % 2 == 0) {
      offsets[link] = float(step);
      chain[link]->SetLocalPosition({offsets[link], 0, 0});
    } else {
      // Adds up the offsets from the top of the chain to this link, itself included. They are
      // whole numbers below 400, which floats add exactly, so the comparison needs no tolerance.
      const float expected =
          std::accumulate(offsets.begin(), offsets.begin() + std::ptrdiff_t(link) + 1, 0.0f);
      ASSERT_EQ(chain[link]->Position().x, expected) << "step " << step;
    }
  }
}

TEST_F(SceneTest, AMoveAloneGivesTheMatrixThatWorkingItOutAfreshGives) {
  // Under a turned and scaled parent, one child only moves; its twin is turned by nothing each time, which
  // works its matrix out in full.
  SceneObject& parent = NewObject();
  parent.SetLocalPosition({0.3f, -7.1f, 2.9f});
  parent.SetLocalAngles({17, -41, 73});
  parent.SetLocalScale({1.3f, 0.7f, 2.1f});
  SceneObject& moved = parent.AddChild("Moved");
  SceneObject& twin = parent.AddChild("Twin");
  std::mt19937 chance(3);
  std::uniform_real_distribution<float> place(-50, 50);
  for (int step = 0; step < 200; ++step) {
    const Vec3 position{place(chance), place(chance), place(chance)};
    moved.SetLocalPosition(position);
    twin.SetLocalPosition(position);
    twin.SetLocalRotation(Quat(1, 0, 0, 0));
    // Compared for equality and not within a tolerance: the shorter path for a plain move must
    // round just as the full calculation does.
    ASSERT_EQ(moved.WorldMatrix(), twin.WorldMatrix()) << "step " << step;
  }
}

TEST_F(SceneTest, AChildPlacedInWorldSpaceLandsThereWhateverItsParentsDidSince) {
  SceneObject& top = NewObject();
  SceneObject& parent = top.AddChild("Parent");
  SceneObject& child = parent.AddChild("Child");
  const Vec3 target{1.5f, -2.5f, 7};
  // Sets a world position and reads it back. Anything the child keeps about its parents' placement
  // from before the change would put it in the wrong place.
  const auto placeAfter = [&](const char* change) {
    child.SetPosition(target);
    EXPECT_LT(glm::distance(child.Position(), target), 1e-4f) << "after: " << change;
  };
  placeAfter("nothing");
  parent.SetLocalPosition({2, -1, 4});
  placeAfter("the parent moves");
  parent.SetLocalAngles({0, 0, 90});
  placeAfter("the parent turns");
  parent.SetLocalScale({2, 3, 0.5f});
  placeAfter("the parent grows");
  top.SetLocalAngles({30, 60, 0});
  placeAfter("the top turns");
  top.SetLocalScale(4);
  placeAfter("the top grows");
  parent.SetLocalPosition({-3, 5, 1});
  placeAfter("the parent moves again");

  // A scale of zero cannot be undone by division, so the target is out of reach and the local
  // position is expected to be zero, not infinite or NaN.
  parent.SetLocalScale(0);
  child.SetPosition(target);
  EXPECT_EQ(child.LocalPosition(), Vec3(0)) << "a parent scaled to nothing holds the child at its own place";
  // The zero scale must leave nothing behind: once the parent has a size, world placement works
  // again.
  parent.SetLocalScale(1);
  placeAfter("the parent grows back");
}

TEST_F(SceneTest, QuitComesWhileEverythingIsStillThere) {
  auto& probe = NewObject().Add<Probe>();
  probe.quit = Note("quit"), probe.destroy = Note("destroy");
  // Shuts the engine down inside the test, so that the notes can still be checked. Quit has to be
  // heard before the first destroy.
  engine.reset();
  EXPECT_THAT(notes, ElementsAre("quit", "destroy"));
}
