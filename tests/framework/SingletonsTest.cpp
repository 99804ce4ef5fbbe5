/*
 * Compares the singleton bases by whether they return null, find a placed component or create one
 * themselves. It also checks how instances fare across scene loads, quitting and a restart.
 * Instances are held per type, so each base gets a small type of its own here.
 */
#include "framework/Singletons.h"
#include "support/EngineTest.h"

namespace {

struct Provided : RUverevave::Internal::SingletonMono<Provided> {};
struct Automatic : Quendral::Utils::SingletonMono<Automatic> {};
struct Manual : Quendral::Utils::SingletonMonoNoAutoGen<Manual> {};
struct Lazy : Quendral::Utils::LazySingletonMono<Lazy> {};
struct Counter : Quendral::Utils::Singleton<Counter> {
  int count = 0;
};

using Singletons = EngineTest;

TEST_F(Singletons, EachKindFindsOrCreatesInItsOwnWay) {
  EXPECT_EQ(Provided::instance(), nullptr);
  EXPECT_EQ(Manual::Instance(), nullptr);
  EXPECT_FALSE(Automatic::IsInstanceValid());
  EXPECT_EQ(Automatic::Instance()->Object().name, "[@Automatic]");

  // The generated instance has to go first, otherwise it would still be the answer instead of the
  // placed one.
  Automatic::Instance()->Object().DestroyNow();
  Automatic& placed = NewObject().Add<Automatic>();
  EXPECT_EQ(Automatic::Instance(), &placed);

  Lazy& ignored = NewObject().Add<Lazy>();
  // Unlike Automatic, Lazy does not adopt a component that is already in the scene.
  EXPECT_NE(Lazy::instance(), &ignored);
  EXPECT_EQ(Lazy::instance(), Lazy::instance());
}

TEST_F(Singletons, TheFirstProvidedCopyOutlivesScenesAndLaterCopies) {
  Scene& scene = Scene::Current();
  scene.RegisterScene("Any", [](Scene& built) { built.AddObject("Manager").Add<Provided>(); });
  scene.LoadNow("Any");
  // The Ref would turn false if the first copy went with its scene. The second load builds another
  // copy, which must be gone afterwards.
  const Ref<Provided> first = Provided::instance();
  scene.LoadNow("Any");
  ASSERT_TRUE(first);
  EXPECT_THAT(scene.FindAll<Provided>(), testing::ElementsAre(first.Get()));
}

TEST_F(Singletons, NothingIsCreatedWhileQuittingAndTheNextRunStartsClean) {
  struct LateCaller : Component {
    explicit LateCaller(bool& gotOne) : gotOne(gotOne) {}
    void OnDestroy() override { gotOne = Automatic::instance() != nullptr; }
    bool& gotOne;
  };
  // Starts as true, so the later check fails as well if OnDestroy never runs.
  bool gotOne = true;
  NewObject().Add<LateCaller>(gotOne);
  Counter::Instance()->count = 5;
  Restart();
  EXPECT_FALSE(gotOne);
  EXPECT_EQ(Counter::Instance()->count, 0);
  EXPECT_NE(Automatic::instance(), nullptr);
}

}  // namespace
