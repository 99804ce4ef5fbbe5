// The player's profile: diamonds, shop items, song lists, results, rewards, login and settings. GSystem
// saves it when asked; nothing here saves by itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/storage/StorageDataBase.h"
#include "profile/records/SessionData.h"

class UserData : public RUverevave::DataStorage::StorageDataBase {
 public:
  using Id = std::int64_t;
  using Ids = std::vector<Id>;

  static constexpr std::size_t kRewardDays = 7;
  /// Videos are counted for shop items with ids from 0 up to this.
  static constexpr Id kHighestCountedItem = 9999;

  UserData();
  void Fields(JsonFields& f);

  // Diamonds.

  Event<> onDiamondChange;
  /// Gives the amount.
  Event<int> onDiamondChangeWithAnimation;
  int recentlyBonusDiamond = 0;

  int curDiamond() const { return _curDiamond; }
  void SetCurDiamond(int value);
  /// Raises only onDiamondChangeWithAnimation.
  void ModifyDiamondWithAnim(int diamondBonus);

  // Shop.

  Ids shopItemOwned;
  /// Videos watched, by item id.
  std::vector<int> shopAdWatched;
  Id currentWeapon = 0, currentMC = 6;

  bool IsShopItemUnlocked(Id id) const;
  void AddShopItemToOwned(Id id);
  int GetShopItemWatched(Id id);
  void RecordShopWatchAd(Id id);
  /// A negative id leaves that side as it is.
  void SetEquip(Id weaponId, Id mcId);

  // Blade offer. The times are seconds since 1970 on the local clock.

  int timeFirstOpen = 0, timeStampForBladeOffer = 0;
  bool shouldOfferNextBlade = false;
  Id nextBladeID = -1;
  /// One entry for each offer shown.
  Ids bladeIDAlreadyShown;
  /// "<session count>,<blade id>"
  std::string sessionBladeID = "0,0";

  bool IsBladeShownOverLimit(int limit, Id id) const;

  // Song lists.

  Ids favouritedSongIDs, listSongPlayed, listRewardedSongSuggested;
  Ids listSongIDUnlocked, listSongIDUnlockedHardModeABtest, listSongIDUnlockedEasyModeABtest;
  /// Most recent first.
  Ids recentlySongList;
  /// Oldest first.
  std::vector<std::string> searchArtistRecentlyList;
  Ids searchSongRecentlyList;

  void UnlockSong(Id id) { listSongIDUnlocked.push_back(id); }
  bool IsSongUnlocked(Id id) const;
  void UnlockSongHardModeForABtest(Id id) { listSongIDUnlockedHardModeABtest.push_back(id); }
  bool IsSongUnlockedHardModeForABtest(Id id) const;
  void UnlockSongEasyModeForABtest(Id id) { listSongIDUnlockedEasyModeABtest.push_back(id); }
  bool IsSongUnlockedEasyModeForABtest(Id id) const;
  void MarkSongSuggested(Id id) { listRewardedSongSuggested.push_back(id); }
  bool IsSongSuggestedAtResultScreen(Id id) const;
  void SaveIdOfSongPlayed(Id id);
  bool IsSongPlayed(Id id) const;
  void AddSongIDToRecently(Id id);
  bool isRecently(Id id) const;
  Ids& RecentlySongList() { return recentlySongList; }
  void AddSongIDToFavourite(Id id);
  bool RemoveFromFavourite(Id id);
  bool isFavourite(Id id) const;
  void RecentlySearch_Artist(const std::string& name);
  void RecentlySearch_Song(Id id);

  // Results. No pointer here is null, and the current record may also be one of the list.

  std::vector<std::shared_ptr<SessionData>> listSessionData;
  std::shared_ptr<SessionData> curSessionData = std::make_shared<SessionData>();

  void SetScore(int iScore);
  void StoreCurrentSessionData();
  /// The stored record of a song, or null.
  SessionData* FindSessionData(Id songID) const;
  int GetStarOfThisSong(Id id) const { return ValueOfSong(id, &SessionData::starCount); }
  int GetPlayCountBySongID(Id id) const { return ValueOfSong(id, &SessionData::playCount); }
  int GetScoreFromSong(Id id) const { return ValueOfSong(id, &SessionData::iBestScore); }
  int GetLastRankingRecord(Id id) const { return ValueOfSong(id, &SessionData::lastRankingRecord); }
  int GetTotalStarCount() const { return SumOverSongs(&SessionData::starCount); }
  int GetTotalPlayCount() const { return SumOverSongs(&SessionData::playCount); }

  // Daily reward.

  /// 1 for each day that is claimed; at least kRewardDays entries.
  std::vector<int> dailyLoginUnlocked = std::vector<int>(kRewardDays);
  /// The local day number of the last claim.
  std::int64_t dailyLoginLastDays = 0;
  bool isDailyRewardFirstShowOpen = true, isAvailableDailyReward = false;

  // Settings.

  std::string language;
  bool isEnableBGSound = true, isEnableSFX = true, vibrationOn = false, isEnableVisualScene = true;
  bool isEnableHalloweenEvent = false, isEnableXmasEvent = false;
  /// Above 0: the stage that is always shown.
  int forceTheme = 0;
  bool isNormalSelectionMode = true;
  int currentGenreShow = 0;

  void CheckVibration();

  // Login.

  std::string facebookID, facebookName, facebookAvatarURL, appleID, appleName, countryCode;

  // Counters for offers, ads and analytics.

  /// The number of this launch.
  int sessionCount = 0;
  int numberOfPlayToShowRating = 3;
  bool isNeverShowRating = false;
  /// Rewarded videos granted, and interstitials.
  int sumRV = 0, sumIs = 0;
  bool isSumAdEventFired = false, isAdSongClick = false, alreadyShownSongOffer = false;
  int consecutiveSongCountWithoutAds = 0, numSessionToOpenSuggestPopup = 0, songStartCount = 0,
      songEndCount = 0;
  float totalInAppTime = 0, totalInGameTime = 0;

  // Stored and copied, but read by nothing.

  int lastSongOrder = 0, lastSongOrderTabNew = 0, countPlayed_Three_Star_consecutive = 0, curRank = 1,
      songPlay45s = 0, songPlay15s = 0, songPlay30s = 0, countinueCount = 0, numberOfSongPlayed = 0,
      countShow_NativeIOS_RatingPopUp = 0;
  Ids recentlySongListInTabNew;
  double lastDayOpenGame = 0, lastTimeOpenGameLogForTabNew = 0;
  bool isReadyForShowRatingPopUp = false, haveFirstSongFinished = false, haveFirstEndSong = false,
       bFirstTimeLaunchGame = true, isSongDataCN = false, isSongDataJP = false;
  std::string songlistURLCur, songlistURLForce;

 private:
  int* VideoCounter(Id id);
  int ValueOfSong(Id id, int SessionData::*field) const;
  int SumOverSongs(int SessionData::*field) const;

  int _curDiamond = 0;
};
