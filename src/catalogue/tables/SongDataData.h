// One song of the catalogue.
#pragma once

#include "framework/config/TableText.h"

struct SongDataData {
  void Columns(TableRow& row);

  bool IsPop() const { return HasGenre("pop"); }
  bool IsEDM() const { return HasGenre("edm"); }
  bool IsHipHop() const { return HasGenre("hiphop"); }
  bool IsRnB() const { return HasGenre("rnb"); }
  bool IsBlue() const { return HasGenre("blue"); }
  bool IsElectro() const { return HasGenre("electro"); }
  bool IsTrap() const { return HasGenre("trap"); }
  bool IsHouse() const { return HasGenre("house"); }
  bool IsRock() const { return HasGenre("rock"); }
  bool IsClassic() const { return HasGenre("classic"); }
  bool IsAcoustic() const { return HasGenre("acoustic"); }
  bool IsMonsterCat() const { return HasGenre("monstercat"); }
  bool IsOthers() const;
  bool HasGenre(std::string_view lowerCaseKeyword) const;

  std::string GetDifficultyString() const;

  std::int64_t ID = 0;
  /// The song's id at the content service.
  std::int64_t qcmID = 0;
  std::string songName;
  /// "qcm" for a song of the content service.
  std::string linkMidi;
  /// A URL that begins with "http", or a path below the asset folder. So is SFXGroup.
  std::string linkMP3;
  std::string linkConfig, linkVisualConfig;
  /// An UnlockType.
  int unlockType = 0;
  int coinToUnlock = 0;
  int nextSongID = 0;
  /// The wanted version of the song's cached files.
  int version = 0;
  int realDifficulty = 0;
  std::string singer, SFXGroup, genre, themeVisual, themeNoVisual;
  /// 1 easy, 2 medium, 3 hard.
  int Difficulty = 0;
  int SpeedMC = 0;
  std::string qcm_id_v3, QCMv3_url, songcardID;

  /// Not a column: set on the songs that are suggested to the player.
  bool isShowDotSuggest = false;
};
