/*
 * Types into the discovery search and checks the rows it lists, the event it sends and what it
 * remembers as recent. Rows reads the names of the list's cells, so headers, artists and songs are
 * compared in one sequence. The recent searches live in the profile, which is why the last test
 * also compares the stored text and launches again.
 */
#include "engine/core/Json.h"
#include "engine/device/Preferences.h"
#include "engine/ui/TextField.h"
#include "gameplay/play/GamePlayConstant.h"
#include "screens/discovery/UIDiscoverySearch.h"
#include "support/game/DiscoveryTest.h"
#include "support/game/SentEvents.h"

namespace {

using testing::ElementsAre;

class SearchTest : public DiscoveryTest {
 protected:
  SearchTest() { LaunchGame(); }

  void OpenSearch() { Play("tap Discovery\ntap Search\nwait 0.25"); }
  /// A header by its template, a song by its name.
  static Names Rows() {
    Names names;
    for (const SceneObject* row : Part<UIDiscoverySearch>().loopListView->Cells()) names.push_back(row->name);
    return names;
  }
};

TEST_F(SearchTest, ABurstOfTypingSearchesOnce) {
  OpenSearch();
  // Each letter starts the delay anew. 0.6 seconds after the last one nothing is listed, and 0.1
  // later the result is there.
  Play("type N\nwait 0.3\ntype E\nwait 0.3\ntype o\nwait 0.6");
  EXPECT_THAT(Rows(), testing::IsEmpty());
  Wait(0.1);
  EXPECT_THAT(Rows(), ElementsAre("Neon Avenue"));

  const auto events = SentEvents::Named("song_search_select");
  ASSERT_EQ(events.size(), 1);
  // The text is sent in lower case, though N and E were typed as capitals.
  EXPECT_EQ(events[0].Text("text_input"), "neo");
}

TEST_F(SearchTest, FindsSongsAndArtistsInAnyCaseAndScript) {
  UseCatalogue({{.songName = "Rock On", .singer = "Original by Fern"},
                {.songName = "Bedrock", .singer = "Fern"},
                {.songName = "ЛУНА", .singer = "Ёжик"},
                {.songName = "Κόσμος", .singer = "Große Band"}});
  OpenSearch();
  // The space in "rock " counts, so Bedrock drops out. "GROSSE" finds "Große" because ß is
  // compared as ss. A matching artist brings a header and a cell, and then that artist's songs.
  const std::pair<std::string, Names> cases[] = {
      {"ROCK", {"Rock On", "Bedrock"}},
      {"rock ", {"Rock On"}},
      {"луна", {"ЛУНА"}},
      {"ΚΌΣ", {"Κόσμος"}},
      {"ёЖ", {"Text Artist", "ArtistView", "Text Song", "ЛУНА"}},
      {"GROSSE", {"Text Artist", "ArtistView", "Text Song", "Κόσμος"}},
      {"zebra", {}},
      {"fern", {"Text Artist", "ArtistView", "Text Song", "Rock On", "Bedrock"}},
  };
  for (const auto& [text, rows] : cases) {
    SearchFor(text);
    EXPECT_EQ(Rows(), rows) << text;
    EXPECT_EQ(Reads("Nothing found"), rows.empty()) << text;
  }
  // "Original by Fern" and "Fern" are one artist, listed under the first spelling found.
  EXPECT_THAT(NamesOf(Part<UIDiscoverySearch>().searchList_Artist, &SongDataData::singer),
              ElementsAre("Original by Fern"));
}

TEST_F(SearchTest, OpenedArtistsBecomeRecentSearchesAndStartedSongsDoNot) {
  constexpr int kMirrorball = 3;
  OpenSearch();
  SearchFor("lilac");
  Play("tap Lilac Arcade\nback");
  // Spaces alone count as no search, so the recent ones are shown.
  SearchFor("  ");
  EXPECT_THAT(Rows(), ElementsAre("Text Recently Search", "ArtistView"));

  // A different place is set beforehand, so that the check below proves that the start wrote its
  // own.
  GamePlayConstant::Instance()->songStartPlacementCur = SongStartPlacement::discover_artists;
  SearchFor("mirror");
  const std::string stored = Preferences::GetString(UserData::saveName);
  ++Profile().numberOfPlayToShowRating;  // only a save would store it
  Play("tap Mirrorball Moon\nuntil player Started 3");
  EXPECT_EQ(GamePlayConstant::Instance()->songStartPlacementCur, SongStartPlacement::songlist);
  EXPECT_THAT(Profile().searchSongRecentlyList, testing::IsEmpty());
  const std::string storedAfter = Preferences::GetString(UserData::saveName);
  EXPECT_THAT(FromJson<UserData>(storedAfter)->searchSongRecentlyList, testing::IsEmpty());
  EXPECT_EQ(storedAfter, stored) << "the start saves nothing";

  LaunchGame();
  // No song has the ID 999 and no song is by "Disbanded"; both must be left out of the rows. Lilac
  // Arcade is still known from before the launch.
  Profile().RecentlySearch_Song(999);
  Profile().RecentlySearch_Song(kMirrorball);
  Profile().RecentlySearch_Artist("Disbanded");
  OpenSearch();
  EXPECT_THAT(Rows(), ElementsAre("Text Recently Search", "ArtistView", "Mirrorball Moon"));
  EXPECT_THAT(NamesOf(Part<UIDiscoverySearch>().searchList_Artist, &SongDataData::singer),
              ElementsAre("Lilac Arcade"));
}

}  // namespace
