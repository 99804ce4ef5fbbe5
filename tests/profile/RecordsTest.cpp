/*
 * Checks what the player's records keep and how they bear odd input: songs, searches, equipment,
 * sessions, videos, coins, unlocks and best scores. Some tests work on the running game's records,
 * others on a record made on the spot or read from JSON. Where it matters that something was
 * stored, the game is launched again before the record is read.
 */
#include <climits>

#include "gameplay/level/LevelAsset.h"
#include "support/game/SystemTest.h"

using testing::ElementsAre;

namespace {

using Records = SystemTest;

TEST_F(Records, RecentSongsAndSearchesKeepTheirOrderAndLimits) {
  UserData& profile = Profile();
  for (int id = 0; id <= 100; ++id) profile.AddSongIDToRecently(id);
  // The 101 ids before this overflow the limit of 100, so 0 has dropped out. Adding 50 again moves
  // it to the front instead of doubling it, which leaves 1 as the oldest.
  profile.AddSongIDToRecently(50);
  EXPECT_EQ(profile.recentlySongList.size(), 100u);
  EXPECT_EQ(profile.recentlySongList.front(), 50);
  EXPECT_EQ(profile.recentlySongList.back(), 1);

  // Searches run the other way, newest last, and five are kept: 6 pushes out 1, and the second 3
  // stays in its place.
  for (const int id : {1, 2, 3, 4, 5, 6, 3}) profile.RecentlySearch_Song(id);
  EXPECT_THAT(profile.searchSongRecentlyList, ElementsAre(2, 3, 4, 5, 6));
}

TEST_F(Records, ANewProfileWearsTheFirstItemsAndCountsBladeOffersByBlade) {
  UserData profile;
  EXPECT_EQ(profile.currentWeapon, 0);
  EXPECT_EQ(profile.currentMC, 6);
  EXPECT_EQ(profile.nextBladeID, -1);
  EXPECT_EQ(profile.sessionBladeID, "0,0");
  EXPECT_EQ(profile.timeStampForBladeOffer, profile.timeFirstOpen);
  EXPECT_THAT(profile.dailyLoginUnlocked, ElementsAre(0, 0, 0, 0, 0, 0, 0));

  // A -1 leaves its slot alone, so each of the two calls changes one item.
  profile.SetEquip(-1, 4);
  EXPECT_EQ(profile.currentWeapon, 0);
  profile.SetEquip(3, -1);
  EXPECT_EQ(profile.currentWeapon, 3);
  EXPECT_EQ(profile.currentMC, 4);

  // A blade never shown is not over the limit, even at 0. At 2, the single showing of blade 3 is
  // too few and the second one is enough; blade 5 does not count towards it.
  EXPECT_FALSE(profile.IsBladeShownOverLimit(0, 3));
  profile.bladeIDAlreadyShown = {3, 5};
  EXPECT_TRUE(profile.IsBladeShownOverLimit(0, 3));
  EXPECT_FALSE(profile.IsBladeShownOverLimit(2, 3));
  profile.bladeIDAlreadyShown.push_back(3);
  EXPECT_TRUE(profile.IsBladeShownOverLimit(2, 3));
}

TEST_F(Records, VideosAreCountedByItemAndAbsurdIdsAreIgnored) {
  // The counters are indexed by item, so two videos for item 2 make the third slot 2. The other
  // ids must neither count nor stretch the list.
  for (const std::int64_t id : {2L, 2L, -1L, LONG_MAX, 1L << 31}) Profile().RecordShopWatchAd(id);
  EXPECT_EQ(Profile().GetShopItemWatched(-1), 0);
  EXPECT_EQ(Profile().GetShopItemWatched(3), 0);
  EXPECT_THAT(Profile().shopAdWatched, ElementsAre(0, 0, 2, 0));
}

TEST_F(Records, APlayedSongKeepsItsBestResultsAcrossLaunches) {
  const auto play = [](int score, int stars, bool unlocksEndless) {
    Profile().curSessionData = std::make_shared<SessionData>();
    Profile().curSessionData->songID = 4;
    Profile().curSessionData->starCount = stars;
    Profile().curSessionData->isUnlockedEndlessHard = unlocksEndless;
    Profile().SetScore(score);
    Profile().StoreCurrentSessionData();
  };
  play(900, 1, true);
  // Worse in score but better in stars: the stored record must take 900 from the first run and 3
  // from this one, and the unlock must survive the later false.
  play(800, 3, false);
  Relaunch();
  ASSERT_EQ(Profile().listSessionData.size(), 1u);
  EXPECT_EQ(Profile().GetScoreFromSong(4), 900);
  EXPECT_EQ(Profile().GetTotalStarCount(), 3);
  EXPECT_TRUE(Profile().FindSessionData(4)->isUnlockedEndlessHard);
  // No session was stored for 5, so the fallback comes back.
  EXPECT_EQ(Profile().GetLastRankingRecord(5), 99999);
}

TEST_F(Records, ADamagedProfileKeepsWhatIsSoundAndIsSafeToUse) {
  const auto profile = UserData::FromJSonString<UserData>(
      R"({"_curDiamond": 9, "currentMC": "x", "curSessionData": null, "listSessionData": [null, 3],
          "dailyLoginUnlocked": [1]})");
  // Damage stays where it is: the diamonds are read, the text in currentMC gives way to the
  // default 6, and the short login list is filled up to seven.
  EXPECT_EQ(profile->curDiamond(), 9);
  EXPECT_EQ(profile->currentMC, 6);
  EXPECT_THAT(profile->dailyLoginUnlocked, ElementsAre(1, 0, 0, 0, 0, 0, 0));
  profile->SetScore(5);
  profile->StoreCurrentSessionData();
  EXPECT_EQ(profile->listSessionData.size(), 1u);
}

TEST_F(Records, CoinsAreNeverOverdrawnAndNeverWrapRound) {
  std::vector<std::int64_t> balances;
  Progress().sig_OnCoinChanged.Connect(*this, [&](std::int64_t coins) { balances.push_back(coins); });
  Progress().AddCoin(10);
  EXPECT_FALSE(Progress().SubtractCoin(11));
  EXPECT_TRUE(Progress().SubtractCoin(10));
  Progress().AddCoin(INT_MAX);
  // A full balance is reported again unchanged instead of turning negative. The refused
  // subtraction reports nothing, hence four balances from five calls.
  Progress().AddCoin(1);
  EXPECT_THAT(balances, ElementsAre(10, 0, INT_MAX, INT_MAX));
}

TEST_F(Records, AFreeSongIsUnlockedByTheFirstQuestionOnly) {
  int unlocks = 0;
  Progress().sig_OnSongUnlocked.Connect(*this, [&](const LevelAsset&) { ++unlocks; });
  LevelAsset song;
  song.ID = 3;
  song.unlockType = UnlockType::UNLOCK_BY_COIN;
  EXPECT_FALSE(Progress().IsUnlocked(song));
  song.unlockType = UnlockType::FREE;
  // The question itself unlocks a free song and sends the signal; the second one finds it unlocked
  // already.
  EXPECT_TRUE(Progress().IsUnlocked(song));
  EXPECT_TRUE(Progress().IsUnlocked(song));
  EXPECT_EQ(unlocks, 1);
}

TEST_F(Records, BestScoresAreStoredAsPairsOfWhichTheFirstHolds) {
  const auto progress = DinoUserData::FromJSonString<DinoUserData>(
      R"({"m_SongScore": {"pairs": [{"key": 9, "value": 300}, {"key": 9, "value": 1}]}})");
  EXPECT_EQ(progress->GetSongScore(9), 300);

  Progress().SetSongScore(9, 100);
  Progress().SetSongScore(5, 1200);
  // The new score replaces the value inside its pair, so 9 stays ahead of 5 although it was set
  // last.
  Progress().SetSongScore(9, 250);
  EXPECT_EQ(ToJson(Progress().m_SongScore), R"({"pairs":[{"key":9,"value":250},{"key":5,"value":1200}]})");
}

}  // namespace
