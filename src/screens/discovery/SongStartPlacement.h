// Where a song was started. The analytics send the member names, so their spelling is fixed.
#pragma once

enum class SongStartPlacement {
  songlist,
  suggestion,
  replay,
  leaderboard,
  Explore,
  discover,
  search,
  shop,
  discover_popular,
  discover_artists,
  discover_made_for_you,
  discover_genres,
  discover_recently_played,
  discover_favorite,
};
