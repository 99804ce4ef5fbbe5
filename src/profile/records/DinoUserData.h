// The progress of the animal game: coins, unlocked songs and animals, best scores. GSystem saves it.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "framework/storage/IntDictionary.h"
#include "framework/storage/StorageDataBase.h"
#include "themes/CharacterName.h"

struct LevelAsset;
struct ThemePack;

class DinoUserData : public RUverevave::DataStorage::StorageDataBase {
 public:
  using OnCoinChanged = Event<std::int64_t>;
  using CharacterUnlockEvent = Event<CharacterName>;
  using SongUnlockEvent = Event<const LevelAsset&>;

  /// Gives the new balance.
  OnCoinChanged sig_OnCoinChanged;
  CharacterUnlockEvent sig_OnCharacterUnlocked;
  SongUnlockEvent sig_OnSongUnlocked;

  std::vector<int> m_UnlockedSongs;
  std::vector<CharacterName> m_UnlockedCharacter;
  IntDictionary m_SongScore;
  int m_LastSongPlayed = 0;

  int coin() const { return m_coin; }
  void SetCoin(int value);
  void AddCoin(int amount);
  /// False, with nothing changed, when the balance is too low or the amount below zero.
  bool SubtractCoin(int amount);

  int GetSongScore(int songID) const;
  /// Stores the score even if it is lower than the last.
  void SetSongScore(int songID, int score);

  // The first question about something free unlocks it.
  bool IsUnlocked(const ThemePack& pack);
  bool IsUnlocked(const LevelAsset& level);
  void Unlock(const ThemePack& pack);
  void Unlock(const LevelAsset& level);

  void Fields(JsonFields& f);

 private:
  int m_coin = 0;
};
