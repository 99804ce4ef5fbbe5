/*
 * Holds the rules for changing the profile: diamonds with their events, owned items and video
 * counts, bounded song and search lists, and results per song. A run's score goes into the current
 * record first, and StoreCurrentSessionData then brings it into the list that the lookups and
 * totals read. Changes stay in memory until the profile is saved elsewhere.
 */
#include "profile/records/UserData.h"

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "framework/utils/IListExtensions.h"
#include "framework/utils/Numbers.h"
#include "sdk/Sdk.h"
#include "sdk/device/Vibrator.h"
#include "services/abtest/ABTestManagerBase.h"

using IListExtensions::AddIfAbsent;
using IListExtensions::Contains;

namespace {

constexpr std::size_t kMostRecentSongs = 100;
constexpr std::size_t kMostRecentSearches = 5;

// A search that is already listed adds nothing. With five kept, a sixth new one pushes out the
// first, which is the oldest.
template <class T>
void RememberSearch(std::vector<T>& searches, const T& search) {
  AddIfAbsent(searches, search);
  if (searches.size() > kMostRecentSearches) searches.erase(searches.begin());
}

}  // namespace

UserData::UserData() {
  const auto now = std::chrono::floor<std::chrono::seconds>(Time::LocalNow().time_since_epoch());
  // The count of seconds is 64 bits wide and the fields are int, so a time past 2147483647 stays
  // at that value.
  timeFirstOpen = timeStampForBladeOffer = ClampToInt(now.count());
  const std::string& systemLanguage = Device::Current().language;
  // A prefix, so that names with a further ending after "Chinese" count too.
  isSongDataCN = systemLanguage.starts_with("Chinese");
  isSongDataJP = systemLanguage == "Japanese";
}

void UserData::SetCurDiamond(int value) {
  _curDiamond = value;
  onDiamondChange.Raise();
}

void UserData::ModifyDiamondWithAnim(int diamondBonus) {
  _curDiamond = SaturatingAdd(_curDiamond, diamondBonus);
  // Passes on the bonus as asked, even when the balance reached its limit and grew by less.
  onDiamondChangeWithAnimation.Raise(diamondBonus);
}

bool UserData::IsShopItemUnlocked(Id id) const { return Contains(shopItemOwned, id); }
void UserData::AddShopItemToOwned(Id id) { AddIfAbsent(shopItemOwned, id); }

// Gives null for ids outside 0 to 9999, which also bounds the list's length. A missing entry is
// made with zeros before it: with 5 entries, id 12 grows the list to 13. Use the pointer at once,
// since a later growth can move the entries.
int* UserData::VideoCounter(Id id) {
  if (id < 0 || id > kHighestCountedItem) return nullptr;
  if (shopAdWatched.size() <= std::size_t(id)) shopAdWatched.resize(id + 1);
  return &shopAdWatched[id];
}

// Not const, because asking about a new id can lengthen the list.
int UserData::GetShopItemWatched(Id id) {
  const int* counter = VideoCounter(id);
  return counter ? *counter : 0;
}

void UserData::RecordShopWatchAd(Id id) {
  if (int* counter = VideoCounter(id)) *counter = SaturatingAdd(*counter, 1);
}

void UserData::SetEquip(Id weaponId, Id mcId) {
  if (weaponId >= 0) currentWeapon = weaponId;
  if (mcId >= 0) currentMC = mcId;
}

bool UserData::IsBladeShownOverLimit(int limit, Id id) const {
  const auto shows = std::ranges::count(bladeIDAlreadyShown, id);
  // A blade never shown isn't over the limit, even when the limit is 0. With a limit of 2, the
  // second show reaches it.
  return shows > 0 && shows >= limit;
}

// The three unlock lists are independent, so an unlock in one doesn't count in the others.
bool UserData::IsSongUnlocked(Id id) const { return Contains(listSongIDUnlocked, id); }
bool UserData::IsSongUnlockedHardModeForABtest(Id id) const {
  return Contains(listSongIDUnlockedHardModeABtest, id);
}
bool UserData::IsSongUnlockedEasyModeForABtest(Id id) const {
  return Contains(listSongIDUnlockedEasyModeABtest, id);
}
bool UserData::IsSongSuggestedAtResultScreen(Id id) const { return Contains(listRewardedSongSuggested, id); }
void UserData::SaveIdOfSongPlayed(Id id) { AddIfAbsent(listSongPlayed, id); }
bool UserData::IsSongPlayed(Id id) const { return Contains(listSongPlayed, id); }

void UserData::AddSongIDToRecently(Id id) {
  // Removing first moves a repeated song to the front instead of listing it twice: 4, 7, 9 becomes
  // 9, 4, 7.
  IListExtensions::Remove(recentlySongList, id);
  recentlySongList.insert(recentlySongList.begin(), id);
  if (recentlySongList.size() > kMostRecentSongs) recentlySongList.resize(kMostRecentSongs);
}

bool UserData::isRecently(Id id) const { return Contains(recentlySongList, id); }
void UserData::AddSongIDToFavourite(Id id) { AddIfAbsent(favouritedSongIDs, id); }
bool UserData::RemoveFromFavourite(Id id) { return IListExtensions::Remove(favouritedSongIDs, id); }
bool UserData::isFavourite(Id id) const { return Contains(favouritedSongIDs, id); }
void UserData::RecentlySearch_Artist(const std::string& name) {
  RememberSearch(searchArtistRecentlyList, name);
}
void UserData::RecentlySearch_Song(Id id) { RememberSearch(searchSongRecentlyList, id); }

// Touches only the current record; a separate stored record of the song changes when
// StoreCurrentSessionData merges the two.
void UserData::SetScore(int iScore) {
  curSessionData->iScore = iScore;
  curSessionData->iBestScore = std::max(curSessionData->iBestScore, iScore);
}

void UserData::StoreCurrentSessionData() {
  if (SessionData* stored = FindSessionData(curSessionData->songID)) {
    stored->KeepBestOf(*curSessionData);
  } else {
    // The list shares this record instead of copying it, so later changes to curSessionData show
    // there at once. Storing it again merges it with itself, which changes nothing.
    listSessionData.push_back(curSessionData);
  }
}

// Returns the first match. The record belongs to the list, so the pointer must not outlive it.
SessionData* UserData::FindSessionData(Id songID) const {
  for (const auto& record : listSessionData) {
    if (record->songID == songID) return record.get();
  }
  return nullptr;
}

int UserData::ValueOfSong(Id id, int SessionData::*field) const {
  const SessionData* record = FindSessionData(id);
  // An unknown song gets the field's default, which is 0 for stars but 99999 for the last ranking.
  return record ? record->*field : SessionData().*field;
}

int UserData::SumOverSongs(int SessionData::*field) const {
  int sum = 0;
  // Stops at the limits of int instead of overflowing.
  for (const auto& record : listSessionData) sum = SaturatingAdd(sum, (*record).*field);
  return sum;
}

// Overwrites the setting from the test option on Android and from the presence of a vibrator on
// iOS. Other platforms keep the value they have.
void UserData::CheckVibration() {
  using namespace RUverevave::ABTest;
  if (Device::Current().platform == Platform::Android) {
    const int option = ABTestManagerBase::Instance()->GetABTestOption(ABTestName::ABTEST_VIBRATE_ANDROID);
    vibrationOn = option == ABTestOption::ABTEST_VIBRATE_ANDROID::ON;
  } else if (Device::Current().platform == Platform::IOS) {
    vibrationOn = Sdk::Get<Vibrator>().IsPresent();
  }
}
