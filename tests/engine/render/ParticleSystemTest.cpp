/*
 * Plays particle systems in a test engine and reads their particles back to check counts, places,
 * speeds and ages. A test adds the component, sets its bursts or rate, and turns off looping and
 * self-starting where it wants control of the start. Then it starts the system and lets frames
 * pass before it looks.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, ABurstPlaysOnceWithItsChildrenAndCanBeReplayed) {
  auto& parent = NewObject().Add<ParticleSystem>();
  auto& child = parent.Object().AddChild("Child").Add<ParticleSystem>();
  SceneObject& switchedOff = child.Object().AddChild("Off");
  auto& off = switchedOff.Add<ParticleSystem>();
  // Switched off before the parent plays, because Play reaches down to the children and must pass
  // this one by.
  switchedOff.SetActive(false);
  for (ParticleSystem* system : {&parent, &child, &off}) {
    system->looping = system->playOnEnable = false;
    system->bursts = {{0, 7}};
  }
  Frames(2);
  EXPECT_FALSE(parent.IsPlaying());

  parent.Play();
  Wait(0.5);
  EXPECT_EQ(child.Particles().size(), 7U);
  EXPECT_FALSE(off.IsPlaying()) << "an inactive child is left out";
  parent.StopAndClear();
  EXPECT_FALSE(child.IsPlaying());

  parent.Play();
  Frames();
  EXPECT_EQ(parent.Particles().size(), 7U);
  Wait(1.1);
  EXPECT_FALSE(parent.IsPlaying());
}

// Each catch of a note bursts into crumbs, so a burst must not grow its list one step at a time.
TEST_F(ParticleSystemTest, ABurstMakesRoomForAllOfItOnceWithinTheLimit) {
  struct Case {
    int count, limit;
    std::size_t room;
  };
  // Grown one by one, a list that doubles would end with room for 8 after five particles and for
  // 32 after thirty. Room for exactly 5 and 30 shows that it was reserved at once, and by the
  // limit of 30 where 40 were asked for.
  for (const Case& c : {Case{5, 500, 5}, Case{40, 30, 30}, Case{1, 500, 1}}) {
    SCOPED_TRACE(c.count);
    auto& system = NewObject().Add<ParticleSystem>();
    system.looping = system.playOnEnable = false;
    system.bursts = {{0, c.count}};
    system.maxParticles = c.limit;
    system.lifetime = 10;
    system.Play();
    Frames();
    ASSERT_EQ(system.Particles().size(), std::size_t(std::min(c.count, c.limit)));
    EXPECT_EQ(system.Particles().capacity(), c.room);

    // Clearing must empty the list but keep its memory, so that the second burst fits where the
    // first one was.
    const auto* memory = system.Particles().data();
    system.StopAndClear();
    system.Play();
    Frames();
    EXPECT_EQ(system.Particles().data(), memory) << "played again";
  }
}

// One system bursts for many sources, each at its own place, and what it has flies on.
TEST_F(ParticleSystemTest, ABurstAtAPlaceLeavesFromThereBesideWhatIsFlying) {
  for (const bool worldSpace : {true, false}) {
    SCOPED_TRACE(worldSpace);
    auto& system = NewObject().Add<ParticleSystem>();
    system.Object().SetLocalPosition({1, 2, 0});
    system.Object().SetLocalScale(2);
    system.looping = system.playOnEnable = false;
    system.worldSpace = worldSpace;
    system.bursts = {{0, 3}, {0.5f, 2}};
    system.shape = ParticleSystem::Shape::Circle;
    system.radius = 0.1f;
    system.speed = 0;
    system.lifetime = 10;
    // In world space a particle holds its world position. Otherwise it is relative to the object
    // and must be converted first.
    const auto placeOf = [&](const ParticleSystem::Particle& particle) {
      return worldSpace ? particle.position : system.Object().ToWorld(particle.position);
    };
    system.Play();
    Wait(1);
    ASSERT_EQ(system.Particles().size(), 5u);

    const Vec3 place{-4, 7, 0};
    // The bursts of 3 and 2 have made 5 particles by now. This adds 5 more without waiting half a
    // second for the later burst.
    system.BurstAt(place);
    Frames();
    ASSERT_EQ(system.Particles().size(), 10u) << "every burst, at once";
    for (std::size_t i = 0; i < 10; ++i) {
      // New particles come after the old ones in the list, so the first 5 belong to the object's
      // own position.
      const float off = glm::distance(placeOf(system.Particles()[i]), i < 5 ? Vec3(1, 2, 0) : place);
      EXPECT_LT(off, 0.21f) << i;  // the radius, scaled
    }
  }
}

// The loss to drag is kept from one step to the next, and must follow a change of either.
TEST_F(ParticleSystemTest, DragSlowsEachStepByWhatItIsThen) {
  auto& system = NewObject().Add<ParticleSystem>();
  system.looping = system.playOnEnable = false;
  system.lifetime = 100;
  system.speed = 10;
  system.Emit(1);
  // A repeated value tests the kept factor, a changed one that it is worked out anew. At 60 frames
  // a second a drag of 1 leaves exp(-1/60), about 0.983 of the speed, and a drag of 3 about 0.951.
  for (const float drag : {1.0f, 1.0f, 3.0f, 3.0f, 0.5f}) {
    SCOPED_TRACE(drag);
    system.drag = drag;
    const float before = system.Particles()[0].velocity.y;
    Frames();
    EXPECT_NEAR(system.Particles()[0].velocity.y / before, std::exp(-drag * Time::Delta()), 1e-6);
  }
  Wait(0.5);
  const float before = system.Particles()[0].velocity.y;
  // Drag is still 0.5 here, so just the length of the step changes: exp(-0.125) leaves about
  // 0.882.
  engine->Step(0.25);
  EXPECT_NEAR(system.Particles()[0].velocity.y / before, std::exp(-0.5f * 0.25f), 1e-6) << "a longer step";
}

TEST_F(ParticleSystemTest, AnIdleSystemMovesOnWhicheverWayItIsStartedAgain) {
  const std::vector<std::pair<const char*, std::function<void(ParticleSystem&)>>> starts = {
      {"play", [](ParticleSystem& system) { system.Play(); }},
      {"emit", [](ParticleSystem& system) { system.Emit(3); }},
      {"burst elsewhere",
       [](ParticleSystem& system) {
         system.BurstAt({4, 0, 0});
       }},
      {"let a held simulation go",
       [this](ParticleSystem& system) {
         // Simulate holds the system at the moment it reached. Stop ends that hold, and the
         // particles must then age again.
         system.Simulate(0.05f);
         Frames(2);
         system.Stop();
       }},
      {"enable",
       [](ParticleSystem& system) {
         system.SetEnabled(false);
         system.playOnEnable = true;
         system.SetEnabled(true);
       }},
  };
  for (const auto& [way, start] : starts) {
    SCOPED_TRACE(way);
    auto& system = NewObject().Add<ParticleSystem>();
    system.looping = system.playOnEnable = false;
    system.bursts = {{0, 3}};
    system.lifetime = 10;
    Frames(3);
    ASSERT_FALSE(system.IsPlaying());

    start(system);
    Frames(2);
    ASSERT_FALSE(system.Particles().empty());
    const float age = system.Particles()[0].age;
    Wait(0.5);
    EXPECT_GT(system.Particles()[0].age, age + 0.4f);
  }
}

TEST_F(ParticleSystemTest, PreSimulationGivesWhatRunningWouldAndLeavesTheGamesChanceAlone) {
  const auto fountain = [&]() -> ParticleSystem& {
    auto& system = NewObject().Add<ParticleSystem>();
    system.rate = 7.3f;
    system.lifetime = 2;
    system.gravity = {0, -3, 0};
    system.drag = 0.5f;
    system.size = {1, 2};
    return system;
  };
  Random::Seed(5);
  const auto untouched = Random::Bits();
  Random::Seed(5);

  auto& running = fountain();
  auto& simulated = fountain();
  simulated.Simulate(2.5f);
  Wait(2.5);
  // At 7.3 a second, particle n is born about n / 7.3 seconds in. After 2.5 seconds those older
  // than 2 are gone, which leaves numbers 4 (born at 0.55) to 18 (born at 2.47), 15 in all.
  ASSERT_EQ(simulated.Particles().size(), 15U);
  ASSERT_EQ(running.Particles().size(), 15U);
  EXPECT_NEAR(simulated.Particles()[0].position.y, running.Particles()[0].position.y, 0.01);
  // The seed was set again after the first draw, so the same bits come out only if neither system
  // drew from the game's random numbers.
  EXPECT_EQ(Random::Bits(), untouched);

  simulated.Play();
  // One huge step must still end in the steady state: 7.3 a second, living 2 seconds, make 14.6.
  engine->Step(3600);
  EXPECT_NEAR(double(simulated.Particles().size()), 14.6, 1);
}

}  // namespace
