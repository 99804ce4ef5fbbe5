#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/scene/SceneMemory.h"

namespace {

constexpr std::size_t kNewAlign = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
/// Scene objects and components are smaller than this: their sizes all live on shelves.
constexpr std::size_t kObjectSizes = 2048;

std::uintptr_t Address(const void* place) { return reinterpret_cast<std::uintptr_t>(place); }

std::vector<void*> TakeMany(std::size_t size, std::size_t count) {
  std::vector<void*> made;
  for (std::size_t i = 0; i < count; ++i) made.push_back(scene_memory::Take(size));
  return made;
}

void GiveAll(const std::vector<void*>& made, std::size_t size) {
  for (void* each : made) scene_memory::Give(each, size);
}

// Each test takes sizes of its own, so that nothing else in the program shares their cells.

TEST(SceneMemoryTest, AFreedCellIsTakenAgainForItsSizeOnly) {
  struct Case {
    std::size_t freed, taken;
    bool again;
  };
  for (const auto [freed, taken, again] : {Case{984, 984, true}, Case{984, 992, true}, Case{984, 1200, false},
                                           Case{1144, 1120, false}, Case{8, 8, true}}) {
    void* first = scene_memory::Take(freed);
    scene_memory::Give(first, freed);
    scene_memory::Settle();
    void* next = scene_memory::Take(taken);
    // Sizes within one step of new's alignment share cells: the smaller would waste the difference anyway.
    EXPECT_EQ(next == first, again) << freed << " freed, " << taken << " taken";
    std::memset(next, 1, taken);  // all of it is the taker's
    scene_memory::Give(next, taken);
  }
  // A size too large for the shelves comes from the heap and goes back to it.
  void* large = scene_memory::Take(1 << 16);
  ASSERT_NE(large, nullptr);
  std::memset(large, 1, 1 << 16);
  scene_memory::Give(large, 1 << 16);
}

TEST(SceneMemoryTest, MemoryStaysFlatOverManyLevels) {
  // Each level makes objects of a few sizes, up to as many as the first made, and ends them in any order.
  constexpr std::size_t kSizes[] = {40, 216, 1016, 1904};
  constexpr std::size_t kMost[] = {4000, 2500, 600, 1500};
  std::mt19937 random(3);
  std::size_t footprint = 0;
  for (int level = 0; level < 40; ++level) {
    std::vector<std::pair<void*, std::size_t>> made;
    for (std::size_t kind = 0; kind < std::size(kSizes); ++kind) {
      const std::size_t count = level == 0 ? kMost[kind] : random() % (kMost[kind] + 1);
      for (std::size_t i = 0; i < count; ++i)
        made.emplace_back(scene_memory::Take(kSizes[kind]), kSizes[kind]);
    }
    std::ranges::shuffle(made, random);
    if (level == 0) footprint = scene_memory::Footprint();
    ASSERT_EQ(scene_memory::Footprint(), footprint) << "level " << level;
    for (const auto& [place, size] : made) scene_memory::Give(place, size);
    scene_memory::Settle();
  }
}

TEST(SceneMemoryTest, TheFootprintCountsEveryBlockOfASizeTheNewestToo) {
  // The footprint grows as a block begins, by what the block holds: every cell cut from it until the next
  // begins. Blocks grow as a size is made by the thousands, so one counted a block late falls behind there.
  constexpr std::size_t kSize = 1176;
  std::vector<void*> made;
  std::size_t footprint = scene_memory::Footprint(), grown = 0, cut = 0;
  for (int blocks = 0; blocks < 12;) {
    made.push_back(scene_memory::Take(kSize));
    const std::size_t now = scene_memory::Footprint();
    if (now != footprint) {
      ++blocks, cut = 0;
      grown = now - footprint, footprint = now;
    }
    cut += kSize;
    // Before the first growth the cells may come from a block that a test before this one began.
    if (blocks > 0) ASSERT_LE(cut, grown) << "block " << blocks << ", cell " << made.size();
    ASSERT_LT(made.size(), 100000u) << "the footprint grows with the cells made";
  }
  GiveAll(made, kSize);
}

TEST(SceneMemoryTest, FreedCellsAreMadeAgainSoMemoryStaysBoundedOverAMillionMakes) {
  // A few in use at a time, the oldest freed as each is made. Under the address sanitizer freed cells wait
  // before they are made again, up to 16 MB of them: memory grows by that and the blocks it fills, and no
  // further.
  constexpr std::size_t kSize = 1048, kInUse = 64, kMakes = 1'000'000;
  std::vector<void*> inUse(kInUse, nullptr);
  const std::size_t before = scene_memory::Footprint();
  std::size_t halfway = 0;
  for (std::size_t i = 0; i < kMakes; ++i) {
    void*& slot = inUse[i % kInUse];
    scene_memory::Give(slot, kSize);
    slot = scene_memory::Take(kSize);
    if (i == kMakes / 2) halfway = scene_memory::Footprint();
  }
  EXPECT_EQ(scene_memory::Footprint(), halfway);
  EXPECT_LE(scene_memory::Footprint() - before, std::size_t(24) << 20);
  GiveAll(inUse, kSize);
}

TEST(SceneMemoryTest, EverySizeIsAlignedAsNewAligns) {
  for (std::size_t size = 1; size <= 2 * kObjectSizes; ++size) {
    const std::vector<void*> made = TakeMany(size, 3);
    for (const void* each : made) ASSERT_EQ(Address(each) % kNewAlign, 0u) << size;
    // A size of whole cache lines, such as a scene object's, keeps each of its cells on lines of their own.
    if (size % 64 == 0 && size <= kObjectSizes) {
      for (const void* each : made) ASSERT_EQ(Address(each) % 64, 0u) << size;
    }
    GiveAll(made, size);
  }
}

TEST(SceneMemoryTest, AClassAlignedBeyondNewIsAlignedAsItAsks) {
  struct alignas(128) Wide : scene_memory::Shelved {
    char bytes[200];
  };
  std::vector<Wide*> made;
  for (int i = 0; i < 20; ++i) made.push_back(new Wide);
  for (const Wide* each : made) EXPECT_EQ(Address(each) % 128, 0u);
  for (const Wide* each : made) delete each;
}

/// How many of the cells lie right after the one made before, with no more between than alignment needs.
std::size_t SideBySide(const std::vector<void*>& made, std::size_t size) {
  std::size_t count = 0;
  for (std::size_t i = 1; i < made.size(); ++i) {
    const std::uintptr_t step = Address(made[i]) - Address(made[i - 1]);
    count += step >= size && step < size + kNewAlign;
  }
  return count;
}

TEST(SceneMemoryTest, AlikeSizesLieSideBySideInTheOrderTheyWereMade) {
  constexpr std::size_t kSize = 1000, kCount = 400;
  const std::vector<void*> made = TakeMany(kSize, kCount);
  // Only where one block ends and the next begins, or where a cell handed back before is taken again, are two
  // neighbours apart.
  EXPECT_GE(SideBySide(made, kSize), kCount - 8);
  GiveAll(made, kSize);
}

TEST(SceneMemoryTest, ASizeMadeByTheThousandsLiesOnHugePagesAndAFewDoNot) {
  constexpr std::size_t kSize = 1928, kCount = 20000;
  const std::vector<void*> made = TakeMany(kSize, kCount);
  EXPECT_FALSE(scene_memory::OnHugePage(made.front(), kSize)) << "a size of a few takes no huge page";
  const auto firstHuge =
      std::ranges::find_if(made, [](void* each) { return scene_memory::OnHugePage(each, kSize); });
  EXPECT_LT(firstHuge - made.begin(), std::ptrdiff_t(kCount / 10))
      << "the rest, nine in ten, are on huge pages";
  for (auto each = firstHuge; each != made.end(); ++each) {
    ASSERT_TRUE(scene_memory::OnHugePage(*each, kSize)) << each - made.begin();
    ASSERT_EQ(Address(*each) % kNewAlign, 0u) << each - made.begin();
  }
  EXPECT_GE(SideBySide(made, kSize), kCount - kCount / 100);
  GiveAll(made, kSize);
}

#if __has_feature(address_sanitizer)
void Read(const char& place) { [[maybe_unused]] volatile char sink = place; }

TEST(SceneMemoryDeathTest, AUseOfMemoryThatNoOneHoldsIsReportedAsTheHeapReportsIt) {
  struct Object : scene_memory::Shelved {
    char bytes[360] = {};
  };
  EXPECT_DEATH(
      {
        const Object* freed = new Object;
        delete freed;
        Read(freed->bytes[0]);
      },
      "use-after-poison")
      << "a freed object";
  // A size no one else takes, so that its block is fresh.
  constexpr std::size_t kSize = 1960;
  EXPECT_DEATH(Read(static_cast<char*>(scene_memory::Take(kSize))[kSize + 8]), "use-after-poison")
      << "beyond the newest cell, where none was handed out";
  constexpr std::size_t kShort = 1944;  // in a room of a whole step of alignment
  EXPECT_DEATH(Read(static_cast<char*>(scene_memory::Take(kShort))[kShort]), "use-after-poison")
      << "past a cell's own bytes";
}

TEST(SceneMemoryDeathTest, AFreedObjectStaysUnaddressableWhileOthersOfItsSizeAreMade) {
  struct Object : scene_memory::Shelved {
    char bytes[424] = {};
  };
  for (const int others : {1, 10, 100}) {
    EXPECT_DEATH(
        {
          const Object* freed = new Object;
          delete freed;
          for (int i = 0; i < others; ++i) new Object;
          Read(freed->bytes[0]);
        },
        "use-after-poison")
        << others << " made after it";
  }
}
#endif

}  // namespace
