/*
 * Starts songs from the discovery lists and checks how each gets unlocked, what is paid and what
 * is reported. The fixture opens the page of popular songs with scripted ads in place, so a test
 * decides when a video is watched, closed or missing. From there a tap leads through the unlock to
 * the player, and ExpectPlaying confirms which song arrived. Launching again shows what was really
 * saved.
 */
#include "engine/device/Device.h"
#include "gameplay/play/GamePlayConstant.h"
#include "screens/discovery/DiscoveryPages.h"
#include "screens/discovery/DiscoverySections.h"
#include "screens/discovery/SongCells.h"
#include "screens/discovery/SongStarter.h"
#include "support/game/DiscoveryTest.h"
#include "support/game/ScriptedAds.h"
#include "support/game/SentEvents.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kFreeSong = 2, kDiamondSong = 4, kPrice = 50, kVideoSong = 5;

class SongStartTest : public DiscoveryTest {
 protected:
  SongStartTest() {
    // The ads are installed during the launch and are not owned by the fixture. The tests that
    // launch again do not touch this pointer afterwards.
    LaunchGame([this] { ads = &ScriptedAds::Install(); });
    Play("tap Discovery\nwait 0.4\ntap See all Popular Songs");
  }

  // Looks the cell up by the song's name, so the list has to be open with that song among its
  // cells.
  static UIDiscoveryItemRow& Row(std::string_view song) {
    return *Part<SongListUI>().Object().FindDescendant(song)->Get<UIDiscoveryItemRow>();
  }
  void ExpectPlaying(int song) { Play("until player Started 3\nuntil level " + std::to_string(song) + " 0"); }

  ScriptedAds* ads = nullptr;
};

TEST_F(SongStartTest, AStartOutlivesItsCellAndTheSongIsThenAmongTheRecentOnes) {
  Play("tap Neon Avenue");
  // Closes the page right after the tap, while the start is still under way.
  Part<UIDiscoverySongList>().Close();
  ExpectPlaying(kFreeSong);
  EXPECT_EQ(GamePlayConstant::Instance()->songStartPlacementCur, SongStartPlacement::discover_popular);
  EXPECT_EQ(Profile().curSessionData->songID, kFreeSong);
  EXPECT_THAT(SentEvents::Named("new_song_start"), IsEmpty()) << "the first song ever";
  EXPECT_EQ(SentEvents::Named("FN_Song_Click_All").size(), 1);

  Play("wait 3.5\ntap Pause\nwait 0.5\ntap Home\nwait 0.5");
  OpenDiscovery();
  EXPECT_THAT(NamesOf(Part<UIDiscoveryRecentlyPlayed>().originalDataList), ElementsAre("Neon Avenue"));

  Play("tap Mirrorball Moon");
  // The first song sent no such event, so the first one found belongs to the second song and names
  // the one before it.
  const SentEvent event = SentEvents::Named("new_song_start").at(0);
  EXPECT_EQ(event.Text("last_song_name"), "Neon Avenue");
  EXPECT_EQ(event.Text("placement"), "discover_popular");
  EXPECT_EQ(event.Text("song_difficulty"), "Normal");
}

TEST_F(SongStartTest, DiamondsArePaidOnlyWhenTheySufficeAndOnlyOnce) {
  // One diamond short: nothing may be taken and nothing unlocked.
  Profile().SetCurDiamond(kPrice - 1);
  Play("tap Paper Lanterns\nuntil texts \"Not enough diamonds\" 1\nwait 0.3\ntap OK\nwait 0.3");
  EXPECT_EQ(Profile().curDiamond(), kPrice - 1);
  EXPECT_FALSE(Profile().IsSongUnlocked(kDiamondSong));

  Profile().SetCurDiamond(10 * kPrice);
  // Four presses in the same frame, without the touch input. The first one wins, and neither the
  // repeat nor the other songs may pay or start.
  for (const char* song : {"Paper Lanterns", "Paper Lanterns", "Catfish Shuffle", "Neon Avenue"})
    Row(song).OnClick();
  ExpectPlaying(kDiamondSong);
  EXPECT_THAT(Profile().recentlySongList, ElementsAre(kDiamondSong));
  EXPECT_EQ(Profile().consecutiveSongCountWithoutAds, 1);

  LaunchGame();
  // 500 - 50 = 450, read after a new launch, so the price was taken once and saved.
  EXPECT_EQ(Profile().curDiamond(), 9 * kPrice);
  EXPECT_THAT(Profile().listSongIDUnlocked, ElementsAre(kDiamondSong));
}

TEST_F(SongStartTest, OddTableValuesGiveNothingAway) {
  const auto choose = [](SongDataData song) {
    SongStarter::Instance()->Choose(std::make_shared<SongDataData>(song), SongStartPlacement::discover);
  };
  // Neither of these unlock types starts anything, so the starter must not be left busy.
  for (const int unlockType : {0, 9}) choose({.ID = 50, .unlockType = unlockType});
  EXPECT_FALSE(SongStarter::Instance()->IsBusy());

  // The first song ever sends no new_song_start, so an earlier one is entered to get the event.
  Profile().AddSongIDToRecently(999);
  // A price of -500 must not add diamonds. Difficulty 7 has no name and is reported as its number.
  choose({.ID = 51, .unlockType = 2, .coinToUnlock = -500, .Difficulty = 7});
  Frames();
  EXPECT_EQ(Profile().curDiamond(), 0);
  EXPECT_EQ(SentEvents::Named("new_song_start").at(0).Text("song_difficulty"), "7");
}

TEST_F(SongStartTest, AVideoUnlocksTheSongThatItWasAskedFor) {
  // The second tap must not ask for another video, and moving on to other pages must not change
  // which song the video unlocks.
  Play("tap Snowglobe Waltz\ntap Snowglobe Waltz\nwait 0.2\ntap Neon Avenue\nback\ntap Rock");
  EXPECT_EQ(ads->videosAsked, 1);
  ads->WatchVideo();
  ExpectPlaying(kVideoSong);
  EXPECT_THAT(Profile().recentlySongList, ElementsAre(kVideoSong));
  // A video came before this song, so it does not count as one without ads, unlike the start paid
  // with diamonds.
  EXPECT_EQ(Profile().consecutiveSongCountWithoutAds, 0);

  LaunchGame();
  EXPECT_THAT(Profile().listSongIDUnlocked, ElementsAre(kVideoSong));
  EXPECT_EQ(Profile().sumRV, 1);
}

TEST_F(SongStartTest, WithoutAWatchedVideoTheSongStaysLockedAndOthersStillStart) {
  // Without a network, and then without a video, a message appears and no video is asked for. That
  // is why only the two later tries are counted below.
  Device::Current().reachability = Reachability::None;
  Play("tap Snowglobe Waltz\nuntil screens 6 1\nback\nwait 0.3");
  Device::Current().reachability = Reachability::Carrier;

  ads->hasVideo = false;
  Play("tap Snowglobe Waltz\nuntil screens 22 1\nback\nwait 0.3");
  ads->hasVideo = true;

  Play("tap Snowglobe Waltz\nwait 0.1");
  ads->CloseVideoEarly();
  // Nothing answers this request. After 4 seconds the starter must be free again for another song.
  Play("wait 1\ntap Snowglobe Waltz\nwait 4");  // and this one never opens
  EXPECT_EQ(ads->videosAsked, 2);
  EXPECT_THAT(Profile().listSongIDUnlocked, IsEmpty());

  Play("tap Neon Avenue");
  ExpectPlaying(kFreeSong);
}

TEST_F(SongStartTest, AVideoThatComesDuringAnotherSongUnlocksWithoutStarting) {
  Play("tap Snowglobe Waltz\nwait 4\ntap Neon Avenue");
  ExpectPlaying(kFreeSong);
  // The video ends after its wait has run out and another song is playing. The unlock still
  // counts, but the running song goes on.
  ads->WatchVideo();
  Wait(1);
  EXPECT_TRUE(Profile().IsSongUnlocked(kVideoSong));
  EXPECT_THAT(Profile().recentlySongList, ElementsAre(kFreeSong));
}

TEST_F(SongStartTest, ABadgeFollowsAnUnlockMadeOnHome) {
  ASSERT_TRUE(Reads("x50"));
  Play("tap Home");
  // Unlocks the song in the profile alone, so the cell can learn of it only when the screen is
  // shown again. The badge of the dearer song has to stay.
  Profile().UnlockSong(kDiamondSong);
  Play("tap Discovery");
  EXPECT_FALSE(Reads("x50"));
  EXPECT_TRUE(Reads("x100"));
}

}  // namespace
