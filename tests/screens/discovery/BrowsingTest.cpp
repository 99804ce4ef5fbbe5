/*
 * Walks through the discovery screen and its pages with scripted input and checks the lists, the
 * sent events and what the profile and preferences keep. Tests drive the game with Play, then read
 * a section through Part or the text on the screen. Those that need their own songs swap the
 * catalogue before the screen is opened or reopened, so that the sections fill from it. Several
 * launch or open again midway to see what survives.
 */
#include "catalogue/tables/SongDataCollection.h"
#include "engine/core/Time.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiProbe.h"
#include "framework/GUI.h"
#include "screens/discovery/DiscoveryPages.h"
#include "screens/discovery/DiscoverySections.h"
#include "screens/discovery/ResourceControl.h"
#include "screens/discovery/UICategory.h"
#include "support/game/DiscoveryTest.h"
#include "support/game/SentEvents.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BrowsingTest : public DiscoveryTest {
 protected:
  BrowsingTest() { LaunchGame(); }

  // One value for each event, in the order of sending, so ElementsAre on the result checks number
  // and order as well.
  static Names Sent(std::string_view event, std::string_view parameter) {
    Names values;
    for (const SentEvent& each : SentEvents::Named(event)) values.push_back(each.Text(parameter));
    return values;
  }
  static Names Listed() { return NamesOf(Part<SongListUI>().songDataList); }
  static UICategory& Category() { return *Scene::Current().FindFirst<UICategory>(); }
};

TEST_F(BrowsingTest, SectionsFillOneAfterAnotherAndStartOverAfterAQuickExit) {
  // Leaving after 0.2 seconds has to cancel the filling: a whole second later even the popular
  // songs are not set up.
  Play("tap Discovery\nwait 0.2\ntap Home\nwait 1");
  EXPECT_FALSE(Part<UIDiscoveryPopularSong>().isInit);

  Play("tap Discovery\nwait 0.4");
  EXPECT_TRUE(Reads("Pancake Morning"));
  EXPECT_FALSE(Part<UIDiscoveryMadeForYou>().isInit);
  // At 0.4 seconds the popular songs are there and the next section is not; a third of a second
  // later it is.
  Wait(0.33);
  EXPECT_TRUE(Part<UIDiscoveryMadeForYou>().isInit);
  // The screen was entered twice, yet the search impression is counted once.
  EXPECT_EQ(std::ranges::count(Sent("impression", "tab"), "search"), 1);
}

TEST_F(BrowsingTest, DraggingAShelfScrollsItAndStartsNothing) {
  OpenDiscovery();
  // The first move goes 150 to the left and the second 350 more, with the finger still on the
  // shelf. The release therefore ends a drag and must not count as a press on the song under it.
  for (int i = 0; i < 4; ++i) Play("down 650 850\nmove 500 850\nmove 150 850\nup\nwait 0.5");
  EXPECT_TRUE(ui_probe::TouchPoint("Escape Velocity"));
  EXPECT_THAT(Profile().listSongPlayed, IsEmpty());
}

TEST_F(BrowsingTest, TheBackKeyRetracesArtistsGenresAndAllSongs) {
  OpenDiscovery();
  Play("tap Rock");
  EXPECT_THAT(Listed(), ElementsAre("Thunder Lizard"));
  Play("back\ntap See all Genres\ntap HipHop");
  EXPECT_THAT(Listed(), ElementsAre("Paper Lanterns", "Goblin Parade"));
  // Waiting for a button of the page below makes sure that the next press of the back key meets
  // the page it is meant for.
  Play("back\nuntil buttons Classic 0\nback\ntap All songs\nwait 0.3\nback\nwait 0.3");

  ScrollAndTap("See all Artists");
  Play("tap Gravel Goats");
  EXPECT_THAT(Listed(), ElementsAre("Catfish Shuffle", "Thunder Lizard"));
  Play("back\nuntil buttons \"Pixel Comet\" 0\nback\nuntil buttons Search 0\nback\nuntil buttons Start 0");

  // The back key was pressed seven times, but only these four presses are reported.
  EXPECT_THAT(Sent("back_click", "item_source"), ElementsAre("genres", "genres", "artists", "artists"));
  EXPECT_THAT(Sent("see_more_click", "discover_category"), ElementsAre("genres", "artists"));
  EXPECT_THAT(Sent("genres_click", "location"), ElementsAre("genres"));
  EXPECT_THAT(Sent("artists_click", "location"), ElementsAre("artists"));
  // An artist opened from the artists page is no search, so it must not join the recent ones.
  EXPECT_THAT(Profile().searchArtistRecentlyList, IsEmpty());
}

TEST_F(BrowsingTest, LeavingByTheBarTakesAllSongsAwayAndLeavesNoHalfOpenSearch) {
  Play("tap Discovery\ntap All songs\nwait 0.3\ntap Home\nwait 0.3");
  // Start can be touched only if the page of all songs no longer covers Home.
  EXPECT_TRUE(ui_probe::TouchPoint("Start"));

  Play("tap Discovery\ntap Search\nwait 0.3\ntap Close\ntap Home\ntap Discovery\nwait 0.3");
  EXPECT_FALSE(Reads("Songs or artists"));
}

TEST_F(BrowsingTest, PopularTakes31SongsAndTheFirstTenArtistsAreRotated) {
  std::vector<SongDataData> songs;
  // The remainder repeats A1 to A10 four times. The last song then gets a singer of its own, which
  // makes eleven artists.
  for (int i = 0; i < 40; ++i) songs.push_back({.singer = "A" + std::to_string(i % 10 + 1)});
  songs.back().singer = "Original by A1";
  UseCatalogue(songs);
  OpenDiscovery();

  // 31 of the 40 songs, and one item that is not a song.
  EXPECT_EQ(Part<UIDiscoveryPopularSong>().loopListView->Count(), 31 + 1);
  // The first ten begin at A6 and wrap round to A5, while the eleventh keeps its place at the end.
  EXPECT_THAT(NamesOf(Part<UIDiscoveryArtist>().originalDataList, &SongDataData::singer),
              ElementsAre("A6", "A7", "A8", "A9", "A10", "A1", "A2", "A3", "A4", "A5", "Original by A1"));

  // None of these songs has a genre, so the tap leaves the page as it is, though the click is
  // still reported.
  Play("tap Rock");
  EXPECT_TRUE(Reads("Popular Songs")) << "a genre without songs opens nothing";
  EXPECT_EQ(SentEvents::Named("genres_click").size(), 1);
}

TEST_F(BrowsingTest, AnArtistPageOpenedTooEarlyIsWholeTheNextTime) {
  Play("tap Discovery");
  // Called directly, right after the tap on Discovery, to open the page before its section has had
  // time to fill.
  Part<UIDiscoveryArtist>().OnClick_SeeAll();
  Play("wait 1.2\nback");
  ScrollAndTap("See all Artists");

  const auto cells = Part<UIDiscoveryArtistScreen>().Object().GetAllInChildren<UIDiscoveryItemArtist>();
  // Three artists to a row: 3 + 3 + 1.
  EXPECT_EQ(cells.size(), 7) << "three rows, the last with one artist";
}

TEST_F(BrowsingTest, MadeForYouKeepsItsGenreForTheDayAndScans200SongsAFrame) {
  using Section = UIDiscoveryMadeForYou;
  constexpr int kRock = 7;
  const auto storedGenre = [] { return Preferences::GetInt(Section::CURRENT_GENRE_PREF, -1); };
  OpenDiscovery();
  const int today = Preferences::GetInt(Section::CURRENT_DAY_PREF);
  // Hides the screen so that the section sets itself up again, and writes both preferences before
  // it is reopened, since they are read on the way in.
  const auto reopen = [&](int day, int genre) {
    Play("tap Home");
    GUIManager::instance()->HideGUI(GUIName::GUI_UIDiscoveryHandler);
    Preferences::SetInt(Section::CURRENT_DAY_PREF, day);
    Preferences::SetInt(Section::CURRENT_GENRE_PREF, genre);
    Play("wait 0.3\ntap Discovery");
    ASSERT_TRUE(RunUntil([] { return Part<Section>().loopListView->IsInitialized(); }));
  };

  // The formula gives a day that differs from today whatever today is: 5 becomes 6, 28 becomes 1
  // and 31 becomes 4. The stored day is then out of date and has to be replaced.
  reopen(today % 28 + 1, kRock);
  EXPECT_EQ(Preferences::GetInt(Section::CURRENT_DAY_PREF), today);
  // The day is right but 11 lies just past the last genre, 10, so a valid one must be stored
  // instead.
  reopen(today, 11);
  EXPECT_THAT(storedGenre(), testing::AllOf(testing::Ge(0), testing::Le(10)));

  std::vector<SongDataData> songs(450);
  // Every second song matches, which gives 225 of 450. The odd spelling shows that neither case
  // nor a word in front matters.
  for (std::size_t i = 0; i < songs.size(); ++i) songs[i].genre = i % 2 ? "Hard ROCK" : "Pop";
  UseCatalogue(songs);
  reopen(today, kRock);
  // With 200 songs scanned in a frame, the list grows by 100, by 100 again, and by 25 from the
  // last 50 songs. The extra one is an item that appears when the scan is done.
  for (const int items : {100, 200, 225 + 1}) {
    EXPECT_EQ(Part<Section>().loopListView->Count(), items);
    Frames();
  }
  EXPECT_EQ(storedGenre(), kRock);
}

TEST_F(BrowsingTest, AHeartFillsTheFavouritesAndIsKept) {
  OpenDiscovery();
  Play("tap All songs\nwait 0.3\ntap Favorite Paper Lanterns\ntap Favorite Neon Avenue");
  // The second tap takes the heart back, so this song must not be listed.
  Play("tap Favorite Pancake Morning\ntap Favorite Pancake Morning\ntap Favorites");
  // The latest heart comes first in the lists, while the profile keeps the IDs in the order of
  // tapping, 4 before 2.
  EXPECT_THAT(NamesOf(Category().songList->songDataList), ElementsAre("Neon Avenue", "Paper Lanterns"));
  EXPECT_THAT(NamesOf(Part<UIDiscoveryFavorite>().originalDataList),
              ElementsAre("Neon Avenue", "Paper Lanterns"));
  EXPECT_THAT(Profile().listSongPlayed, IsEmpty()) << "the heart is no press on its row";

  LaunchGame();
  EXPECT_THAT(Profile().favouritedSongIDs, ElementsAre(4, 2));
}

TEST_F(BrowsingTest, AllSongsOpensAtTheSongPlayedLast) {
  Play("tap Discovery\ntap All songs\nwait 0.3\ntap Favorites\nuntil texts \"Tap the heart\" 0");
  EXPECT_EQ(Category().lastSongName, "Pancake Morning");

  // Set directly in the profile, this makes song 5 the last one played without a start.
  Profile().curSessionData->songID = 5;
  Play("tap Close\nwait 0.3\ntap All songs\nwait 0.3");
  EXPECT_EQ(Category().lastSongName, "Snowglobe Waltz");
  // One song in reach and one out of reach show that the list was scrolled to the last song and
  // does not stand at its top.
  EXPECT_TRUE(ui_probe::TouchPoint("Paper Lanterns"));
  EXPECT_FALSE(ui_probe::TouchPoint("Mirrorball Moon"));
}

TEST_F(BrowsingTest, TableTextsAreNeitherMarkupNorPaths) {
  UseCatalogue({{.ID = 12, .songName = "<color=red>Red</color> {0}", .singer = "../icons/play"}});
  Play("tap Discovery\nwait 0.4");
  EXPECT_TRUE(Reads("<color=red>Red</color> {0}"));
  EXPECT_EQ(Part<UIDiscoveryItemBase>().singerAvatar_img->sprite.Name(), "UnknowSinger3");

  const ResourceControl& avatars = *ResourceControl::Instance();
  EXPECT_EQ(avatars.AvatarOf("Original by Koi Pond Club", 1).Name(), "Koi Pond Club");
  EXPECT_EQ(avatars.AvatarOf("Nobody", -7).Name(), "UnknowSinger1");
}

TEST_F(BrowsingTest, AnEmptyCatalogueLeavesEveryPageUsable) {
  // No songs at all: each page must still open, say so where it has a text for it, and let the
  // back key out.
  UseCatalogue({});
  OpenDiscovery();
  Play(
      "tap See all Popular Songs\nuntil texts \"No songs here yet.\" 0\nback\ntap All songs\nwait 0.3\nback");
  Play("wait 0.3\ntap Search\nwait 0.3");
  SearchFor("a");
  EXPECT_TRUE(Reads("Nothing found"));
}

}  // namespace
