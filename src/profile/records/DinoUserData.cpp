/*
 * Keeps the coin balance, the unlock lists and the song scores, and raises an event when coins
 * change or something is unlocked. Adding and subtracting coins both end in SetCoin, so listeners
 * hear of each. Loading writes the balance directly and raises nothing.
 */
#include "profile/records/DinoUserData.h"

#include "framework/utils/IListExtensions.h"
#include "framework/utils/Numbers.h"
#include "gameplay/level/LevelAsset.h"
#include "themes/ThemePack.h"

using IListExtensions::Contains;

void DinoUserData::SetCoin(int value) {
  m_coin = value;
  sig_OnCoinChanged.Raise(value);
}

// At the limit of int the balance stays there instead of wrapping round.
void DinoUserData::AddCoin(int amount) { SetCoin(SaturatingAdd(m_coin, amount)); }

bool DinoUserData::SubtractCoin(int amount) {
  if (amount < 0 || m_coin < amount) return false;  // a price below nothing would pay the buyer
  // The check above keeps the result between 0 and the old balance: 50 less 30 gives 20, while a
  // price of 60 was already refused.
  SetCoin(ClampToInt(std::int64_t(m_coin) - amount));
  return true;
}

int DinoUserData::GetSongScore(int songID) const {
  const auto& scores = m_SongScore.GetDictionary();
  const auto found = scores.find(songID);
  return found == scores.end() ? 0 : found->second;
}

void DinoUserData::SetSongScore(int songID, int score) {
  const bool isNew = m_SongScore.GetDictionary().insert_or_assign(songID, score).second;
  // True only for a song without an entry, so a repeated score replaces the value and skips Add.
  if (isNew) m_SongScore.Add({songID, score});
  m_SongScore.Set();
}

// The list is asked first, so a free pack is added, and its event raised, only on the first
// question.
bool DinoUserData::IsUnlocked(const ThemePack& pack) {
  if (Contains(m_UnlockedCharacter, pack.m_Name)) return true;
  if (pack.m_UnlockType != UnlockType::FREE) return false;
  Unlock(pack);
  return true;
}

bool DinoUserData::IsUnlocked(const LevelAsset& level) {
  if (Contains(m_UnlockedSongs, level.ID)) return true;
  if (level.unlockType != UnlockType::FREE) return false;
  Unlock(level);
  return true;
}

void DinoUserData::Unlock(const ThemePack& pack) {
  m_UnlockedCharacter.push_back(pack.m_Name);
  sig_OnCharacterUnlocked.Raise(pack.m_Name);
}

void DinoUserData::Unlock(const LevelAsset& level) {
  m_UnlockedSongs.push_back(level.ID);
  sig_OnSongUnlocked.Raise(level);
}

void DinoUserData::Fields(JsonFields& f) {
  f("m_coin", m_coin);
  f("m_UnlockedSongs", m_UnlockedSongs);
  f("m_UnlockedCharacter", m_UnlockedCharacter);
  f("m_SongScore", m_SongScore);
  f("m_LastSongPlayed", m_LastSongPlayed);
  m_coin = std::max(m_coin, 0);  // whatever was stored
}
