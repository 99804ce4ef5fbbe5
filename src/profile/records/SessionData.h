// The player's results in one song.
#pragma once

#include <cstdint>
#include <string>

#include "gameplay/level/GameMode.h"

class JsonFields;

// A fresh record also answers for songs that have no stored result, through UserData::ValueOfSong,
// so these defaults are what callers then see: 0 stars and a last ranking of 99999.
struct SessionData {
  static constexpr int kUnranked = 99999;

  // Stored records are found by this id.
  std::int64_t songID = -1;
  int starCount = 0;
  GameMode gameMode = GameMode::Normal;
  int lastRankingRecord = kUnranked;
  // The latest score, and the highest one, which SetScore and KeepBestOf only raise.
  int iScore = 0, iBestScore = 0;
  int percentPerfectOfEasy = 0, percentPerfectOfNormal = 0, percentPerfectOfHard = 0;
  bool isUnlockedEndlessEasy = false, isUnlockedEndlessNormal = false, isUnlockedEndlessHard = false;
  int pointEasy = 0, pointNormal = 0, pointHard = 0;
  int starCountEasy = 0, starCountNormal = 0, starCountHard = 0;
  std::string songName;
  float duration = 0;
  int playCount = 0;

  /// Takes over each achievement that is better in `other`.
  void KeepBestOf(const SessionData& other);
  void Fields(JsonFields& f);
};
