/*
 * Gives the table code a song's columns and derives genre and difficulty answers from them.
 */
#include "catalogue/tables/SongDataData.h"

#include <algorithm>

#include "engine/core/Strings.h"

void SongDataData::Columns(TableRow& row) {
  row(ID, qcmID, songName, linkMidi, linkMP3, linkConfig, linkVisualConfig, unlockType, coinToUnlock,
      nextSongID, version, realDifficulty, singer, SFXGroup, genre, themeVisual, themeNoVisual, Difficulty,
      SpeedMC, qcm_id_v3, QCMv3_url, songcardID);
  coinToUnlock = std::max(coinToUnlock, 0);  // whatever a fetched table says
}

// A song whose sole match is "monstercat" still counts as one of the others, since that test is
// not in the list.
bool SongDataData::IsOthers() const {
  return !(IsPop() || IsEDM() || IsRnB() || IsHipHop() || IsBlue() || IsElectro() || IsTrap() || IsHouse() ||
           IsRock() || IsClassic() || IsAcoustic());
}

// Matches inside words too, so "pop" finds "Synthpop". A keyword with a capital never matches.
bool SongDataData::HasGenre(std::string_view lowerCaseKeyword) const {
  return Strings::Contains(Strings::ToLower(genre), lowerCaseKeyword);
}

std::string SongDataData::GetDifficultyString() const {
  switch (Difficulty) {
    case 1: return "easy";
    case 2: return "medium";
    case 3: return "hard";
    default: return "none";
  }
}
