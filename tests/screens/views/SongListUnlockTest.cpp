// The menu's Songs list sells a level as Discovery sells the song: a video song for a video, and a price that
// a laid-over list gets wrong never pays the buyer.
#include <fmt/format.h>

#include <fstream>
#include <iterator>

#include "engine/device/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiProbe.h"
#include "framework/startup/GSystem.h"
#include "screens/views/SongItemController.h"
#include "support/game/GameTest.h"
#include "support/game/ScriptedAds.h"

namespace {

using testing::Contains;
using testing::Not;

class SongListUnlockTest : public GameTest {
 protected:
  // Both records are looked up anew at each call. The coins and the songs unlocked in play sit in
  // one, the diamonds and the count of watched videos in the other.
  DinoUserData& Record() { return *GSystem::instance()->dinoUserData; }
  UserData& Profile() { return *GSystem::instance()->userData; }

  /// A real touch on the Unlock button of that level's cell.
  void TapUnlockOf(int levelID) {
    for (const SongItemController* cell : Scene::Current().FindAll<SongItemController>()) {
      // A cell with a hidden lock group offers no Unlock button, so it is passed over even if its
      // level matches.
      if (cell->GetLevelAsset().ID != levelID || !cell->lockGroup->IsActive()) continue;
      const auto point = ui_probe::TouchPoint(*cell->lockGroup->FindDescendant("Unlock"));
      ASSERT_TRUE(point);
      // Returning here keeps a found cell from running on into the FAIL below.
      return Play(fmt::format("down {} {}\nup", point->x, point->y));
    }
    FAIL() << "no locked cell shows the level " << levelID;
  }

  // Set by the hook given to LaunchGame. It stays null in a test that launches without that hook.
  ScriptedAds* ads = nullptr;
};

TEST_F(SongListUnlockTest, AVideoSongIsUnlockedByAVideoFromItsCellOrFromBuy) {
  LaunchGame([this] { ads = &ScriptedAds::Install(); });
  // Both purses are filled so that a song wrongly sold for coins or diamonds would show up in the
  // balances checked at the end.
  Record().AddCoin(1000);
  Profile().SetCurDiamond(1000);
  Play("tap Songs\nwait 0.5");

  struct Case {
    int level;
    const char* name;
    bool fromCell;
  };
  int videos = 0;
  for (const Case& song : {Case{5, "Snowglobe Waltz", true}, Case{7, "Honey Hour", false}}) {
    SCOPED_TRACE(song.name);
    Play(fmt::format("tap {}\nwait 0.2", song.name));
    ASSERT_TRUE(Reads("Free"));
    song.fromCell ? TapUnlockOf(song.level) : Play("tap Buy");
    Play("wait 0.5");
    // The expected count goes 1, then 2: each tap asks for exactly one video, and the song is
    // still locked until that video has been watched.
    ASSERT_EQ(ads->videosAsked, ++videos);
    EXPECT_THAT(Record().m_UnlockedSongs, Not(Contains(song.level)));

    ads->WatchVideo();
    Play("wait 0.2\nuntil buttons Select 0");
    EXPECT_THAT(Record().m_UnlockedSongs, Contains(song.level));
    EXPECT_TRUE(Profile().IsSongUnlocked(song.level));
  }
  EXPECT_EQ(Record().coin(), 1000);
  EXPECT_EQ(Profile().curDiamond(), 1000);
  EXPECT_EQ(Profile().sumRV, 2);
}

TEST_F(SongListUnlockTest, APriceBelowNothingPaysNoOne) {
  std::ifstream shipped(Resources::ShippedFolder() / "settings/levels.json");
  std::string levels(std::istreambuf_iterator<char>(shipped), {});
  // If a shipped price is no longer in the file, find gives npos and replace throws
  // std::out_of_range, so the test cannot pass on unchanged prices.
  for (const char* price : {"\"coinToUnlock\": 50,", "\"coinToUnlock\": 100,"})
    levels.replace(levels.find(price), std::string_view(price).size(), "\"coinToUnlock\": -500,");
  // The changed list has to be in place before the launch, which is when the game starts to use
  // its settings.
  WriteAsset("settings/levels.json", levels);
  LaunchGame();
  Record().AddCoin(100);
  Profile().SetCurDiamond(100);

  // Paper Lanterns for diamonds on its cell, Catfish Shuffle for coins with Buy.
  Play("tap Songs\nwait 0.5");
  TapUnlockOf(4);
  Play("wait 0.2\ntap Catfish Shuffle\ntap Buy\nwait 0.2");
  // Taking away -500 would raise each purse from 100 to 600. Both stay at 100, yet songs 4 and 6
  // are unlocked.
  EXPECT_EQ(Profile().curDiamond(), 100);
  EXPECT_EQ(Record().coin(), 100);
  EXPECT_THAT(Record().m_UnlockedSongs, testing::IsSupersetOf({4, 6}));
  // The record itself refuses a negative amount, whichever screen asks.
  EXPECT_FALSE(Record().SubtractCoin(-500));
  EXPECT_EQ(Record().coin(), 100);
}

}  // namespace
