/*
 * Pins the name and number of each start place by turning array positions into enum values, so
 * renaming or reordering one fails.
 */
#include <gtest/gtest.h>

#include "engine/core/EnumName.h"
#include "screens/discovery/SongStartPlacement.h"

namespace {

// The analytics send these names, and the reports sort by them.
TEST(SongStartPlacementTest, EachPlaceIsSentByItsOwnNameAndNumber) {
  // The position is the number: "search" has to be 6 and "discover_popular" 8.
  const char* const names[] = {"songlist",
                               "suggestion",
                               "replay",
                               "leaderboard",
                               "Explore",
                               "discover",
                               "search",
                               "shop",
                               "discover_popular",
                               "discover_artists",
                               "discover_made_for_you",
                               "discover_genres",
                               "discover_recently_played",
                               "discover_favorite"};
  for (int value = 0; value < std::ssize(names); ++value)
    EXPECT_EQ(EnumName(SongStartPlacement(value)), names[value]);
  // A value without a name comes back as its number. A fifteenth place would make this fail until
  // its name is added above.
  EXPECT_EQ(EnumName(SongStartPlacement(std::ssize(names))), "14") << "no more places";
}

}  // namespace
