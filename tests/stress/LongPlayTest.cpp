// The same round of runs and menus, again and again: nothing may pile up.

#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include "engine/core/JsonValue.h"
#include "engine/core/ListenerCensus.h"
#include "engine/core/Time.h"
#include "engine/motion/TweenRunner.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/SceneMemory.h"
#include "stress/StressLength.h"
#include "support/game/GameTest.h"

namespace {

std::int64_t HeapBytes() {
#if __has_feature(address_sanitizer)
  return std::int64_t(__sanitizer_get_current_allocated_bytes());
#else
  const auto heap = mallinfo2();
  return std::int64_t(heap.uordblks + heap.hblkhd);
#endif
}

struct Census {
  std::size_t objects = Scene::Current().ObjectCount();
  std::size_t tweens = TweenRunner::Current().Count();
  std::size_t routines = RoutineRunner::Current().Count();
  std::size_t listeners = LiveListenerCount();
  int materials = Material::LiveCount();
  std::int64_t heapBytes = HeapBytes();
};

}  // namespace

class LongPlayTest : public GameTest {
 protected:
  // Under the address sanitizer freed scene objects wait before their memory is reused, and how many wait
  // hangs on the steps before: each step starts with none, so that a round needs no more than the one before.
  void Play(std::string_view script) {
    scene_memory::Settle();
    GameTest::Play(script);
  }

  void PlayRound() {
    for (const int song : ShortOrLong<std::vector<int>>({1, 8}, {1, 2, 4, 5, 6, 8, 10, 11, 12})) {
      Play(fmt::format("song {}\ntap Start", song));
      PlayToResult();
    }
    Play("tap Discovery\nwait 1\ntap Mirrorball Moon");
    PlayToResult();
    Play("tap Discovery\nwait 1\ntap All songs\nwait 1");
    LookAndLeave();
    for (const char* button :
         {"Songs", "Animals", "Shop", "Loadout", "Diamonds", "Video", "Leaderboard", "Settings"}) {
      Play(fmt::format("tap {}\nwait 1", button));
      LookAndLeave();
    }
    Play("song 1\nwait 5");
  }

  Census TakeCensus() {
    log.lines = log.errors = std::vector<std::string>();
    // The graphics driver holds on to the memory of its last few frames, so those are always the same.
    for (int frame = 0; frame < 4; ++frame) EXPECT_TRUE(Renderer::Current().Draw());
    const Census census;
    fmt::print("{:5.0f} s: {} objects, {} tweens, {} routines, {} listeners, {} materials, {} kB\n",
               Time::RealNow(), census.objects, census.tweens, census.routines, census.listeners,
               census.materials, census.heapBytes >> 10);
    return census;
  }

 private:
  void PlayToResult() {
    Play(fmt::format("until player Started\nfollow on\nwait {}\nfollow off", ShortOrLong(8, 40)));
    ASSERT_GT(playtest->Read("catches").AsInt(), 0);
    ASSERT_TRUE(Renderer::Current().Draw());
    Play("until buttons Continue 60\ntap Continue\nwait 0.3\nuntil buttons Continue 60\ntap Continue");
    Play("until screens 2 60\nuntil buttons Home");
    LookAndLeave();
  }

  void LookAndLeave() {
    ASSERT_TRUE(Renderer::Current().Draw());
    Play("menu");
  }
};

TEST_F(LongPlayTest, MemoryAndCountsAreFlatAfterTheFirstRound) {
  constexpr std::int64_t kHeapSlack = 512 << 10;
  options.device.screenSize = {360, 640};
  LaunchGame({}, ShortOrLong(20, 60));
  PlayRound();
  const Census first = TakeCensus();
  const double end = Time::RealNow() + ShortOrLong(1, 3600);
  while (Time::RealNow() < end && !HasFatalFailure()) {
    PlayRound();
    const Census now = TakeCensus();
    EXPECT_LE(now.objects, first.objects);
    EXPECT_LE(now.tweens, first.tweens);
    EXPECT_LE(now.routines, first.routines);
    EXPECT_LE(now.listeners, first.listeners);
    EXPECT_LE(now.materials, first.materials);
    EXPECT_LE(now.heapBytes, first.heapBytes + kHeapSlack);
  }
}
