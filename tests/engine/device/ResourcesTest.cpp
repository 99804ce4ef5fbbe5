/*
 * Checks that an asset the test writes is found without its extension and listed once, and that
 * names climbing out of their folder yield nothing.
 */
#include "engine/device/Files.h"
#include "engine/device/Resources.h"
#include "support/EngineTest.h"

using ResourcesTest = EngineTest;

TEST_F(ResourcesTest, AnOverlayReplacesOneFileAndLeavesItsNeighbours) {
  WriteAsset("art/icons/play.svg", "mine");
  EXPECT_EQ(*Resources::Read("art/icons/play"), "mine");
  EXPECT_TRUE(Resources::Read("art/icons/pause.svg"));
  EXPECT_EQ(std::ranges::count(Resources::List("art/icons"), "art/icons/play.svg"), 1);
  EXPECT_FALSE(Resources::Read("art/icons/none"));
}

TEST_F(ResourcesTest, NoNameLeadsOutOfItsFolder) {
  for (const char* name : {"", ".", "..", "../x", "a/../../x", "/etc/passwd"}) {
    EXPECT_FALSE(PathInside("/base", name)) << name;
  }
  // Going up is fine while the result stays inside the folder.
  EXPECT_EQ(PathInside("/base", "a/../b"), "/base/b");
  EXPECT_FALSE(Resources::Read("../CMakeLists.txt"));
}
