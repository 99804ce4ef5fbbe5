/*
 * Merges two results of a song and names the fields for JSON. Counts take the higher value and
 * endless unlocks are joined, so merging can't lower or lock anything. The remaining fields, such
 * as the song's name and the last score, keep the receiver's values.
 */
#include "profile/records/SessionData.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

void SessionData::KeepBestOf(const SessionData& other) {
  // Has to compare before the loop, which raises iBestScore to the other's value.
  if (other.iBestScore > iBestScore) Log::Info("set new best score ");
  // Members listed here are all int, so one loop serves them; a new count is merged only if it is
  // added.
  for (const auto count :
       {&SessionData::starCount, &SessionData::iBestScore, &SessionData::percentPerfectOfEasy,
        &SessionData::percentPerfectOfNormal, &SessionData::percentPerfectOfHard, &SessionData::pointEasy,
        &SessionData::pointNormal, &SessionData::pointHard, &SessionData::starCountEasy,
        &SessionData::starCountNormal, &SessionData::starCountHard, &SessionData::playCount}) {
    // The higher one wins and nothing is summed: play counts of 5 and 6 give 6.
    this->*count = std::max(this->*count, other.*count);
  }
  isUnlockedEndlessEasy |= other.isUnlockedEndlessEasy;
  isUnlockedEndlessNormal |= other.isUnlockedEndlessNormal;
  isUnlockedEndlessHard |= other.isUnlockedEndlessHard;
}

void SessionData::Fields(JsonFields& f) {
  f("songID", songID);
  f("starCount", starCount);
  f("gameMode", gameMode);
  f("lastRankingRecord", lastRankingRecord);
  f("iScore", iScore);
  f("iBestScore", iBestScore);
  f("percentPerfectOfEasy", percentPerfectOfEasy);
  f("percentPerfectOfNormal", percentPerfectOfNormal);
  f("percentPerfectOfHard", percentPerfectOfHard);
  f("isUnlockedEndlessEasy", isUnlockedEndlessEasy);
  f("isUnlockedEndlessNormal", isUnlockedEndlessNormal);
  f("isUnlockedEndlessHard", isUnlockedEndlessHard);
  f("pointEasy", pointEasy);
  f("pointNormal", pointNormal);
  f("pointHard", pointHard);
  f("starCountEasy", starCountEasy);
  f("starCountNormal", starCountNormal);
  f("starCountHard", starCountHard);
  f("songName", songName);
  f("duration", duration);
  f("playCount", playCount);
}
