#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/scene/SceneMemory.h"

namespace {

std::uintptr_t Address(const void* place) { return reinterpret_cast<std::uintptr_t>(place); }

TEST(SceneMemoryTest, AlikeSizesLieSideBySideInTheOrderTheyWereMade) {
  // An odd size, so that nothing else in the program shares its shelf.
  constexpr std::size_t kSize = 1000, kRoom = 1008, kCount = 400;
  std::vector<void*> made;
  for (std::size_t i = 0; i < kCount; ++i) made.push_back(scene_memory::Take(kSize));
  int apart = 0;
  for (std::size_t i = 1; i < kCount; ++i) {
    EXPECT_EQ(Address(made[i]) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u);
    if (Address(made[i]) == Address(made[i - 1]) + kRoom) ++apart;
  }
  // Only where one block ends and the next begins are two neighbours not side by side.
  EXPECT_GE(apart, int(kCount) - 3);
  for (void* each : made) scene_memory::Give(each, kSize);
}

TEST(SceneMemoryTest, ASizeOfWholeCacheLinesKeepsEachCellOnItsOwnLines) {
  // Another odd size: a scene object's placement then takes two lines, not three.
  constexpr std::size_t kSize = 1280, kCount = 300;
  std::vector<void*> made;
  for (std::size_t i = 0; i < kCount; ++i) made.push_back(scene_memory::Take(kSize));
  for (void* each : made) EXPECT_EQ(Address(each) % 64, 0u);
  for (void* each : made) scene_memory::Give(each, kSize);
}

TEST(SceneMemoryTest, WhatIsHandedBackIsGivenAgainForTheSameSizeOnly) {
  void* first = scene_memory::Take(984);
  scene_memory::Give(first, 984);
  void* other = scene_memory::Take(1200);
  EXPECT_NE(other, first);
  // Sizes that round to the same room share it.
  void* again = scene_memory::Take(992);
  EXPECT_EQ(again, first);
  // A size too large for the shelves comes from the heap and goes back to it.
  void* large = scene_memory::Take(1 << 16);
  EXPECT_NE(large, nullptr);
  scene_memory::Give(large, 1 << 16);
  scene_memory::Give(again, 992);
  scene_memory::Give(other, 1200);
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

TEST(SceneMemoryTest, ASizeOfThousandsGoesOnInBlocksOfAHugePage) {
  // Another odd size. Its first 8 blocks are of 256 KB, which hold 135 each; the next starts a huge page.
  constexpr std::size_t kSize = 1936, kHuge = std::size_t(2) << 20, kFirst = 8 * 135, kCount = kFirst + 1000;
  std::vector<void*> made;
  for (std::size_t i = 0; i < kCount; ++i) made.push_back(scene_memory::Take(kSize));
  int smallBlocks = 1;
  for (std::size_t i = 1; i < kFirst; ++i) smallBlocks += Address(made[i]) != Address(made[i - 1]) + kSize;
  EXPECT_EQ(smallBlocks, 8);
  EXPECT_EQ(Address(made[kFirst]) % kHuge, 0u);
  for (std::size_t i = kFirst + 1; i < kCount; ++i)
    ASSERT_EQ(Address(made[i]), Address(made[i - 1]) + kSize) << i;
  for (void* each : made) scene_memory::Give(each, kSize);
}

}  // namespace
