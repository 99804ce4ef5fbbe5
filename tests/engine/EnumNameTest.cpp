/*
 * Confirms that an enum value turns into its member's name, or its number where no member matches,
 * and that names convert back only when spelled exactly.
 */
#include <gtest/gtest.h>

#include "engine/core/EnumName.h"

namespace {

enum class Stage { first = 1, Dino_2 = 6 };

TEST(EnumName, NamesMembersAndNumbersTheRest) {
  EXPECT_EQ(EnumName(Stage::Dino_2), "Dino_2");
  EXPECT_EQ(EnumName(Stage(2)), "2");
  EXPECT_EQ(EnumName(Stage(-400)), "-400");
  EXPECT_EQ(EnumFromName<Stage>("first"), Stage::first);
  EXPECT_EQ(EnumFromName<Stage>("First"), std::nullopt);
  EXPECT_EQ(EnumFromName<Stage>(""), std::nullopt);
}

}  // namespace
