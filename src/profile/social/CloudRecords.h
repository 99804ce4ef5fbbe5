// The records that travel to and from the cloud backend.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "profile/records/SessionData.h"

class UserData;

namespace ParseVumo {

/// The profile as the backend stores it.
struct UserRawData {
  using Ids = std::vector<std::int64_t>;

  UserRawData() = default;
  UserRawData(std::string socialID, std::string socialName, const UserData& profile, std::string deviceID,
              int indexUpdate);
  static Result<UserRawData> FromJson(std::string_view text);

  /// The profile keeps its language and its social identity.
  void CopyTo(UserData& profile) const;
  int GetTotalStarCount() const;
  void Fields(JsonFields& f);

  int index_update = 0;
  std::string device_id, facebook_id, facebook_name;
  int diamond = 0;
  Ids favouritedSongIDs, recentlySongList, shopItemOwned;
  std::vector<int> shopAdWatched;
  std::int64_t currentWeapon = 0, currentMC = 0;
  bool isNeverShowRating = false, vibrationOn = false, isEnableVisualScene = false;
  std::string language;
  std::vector<SessionData> listSessionData;
  Ids listSongIDUnlocked, listRewardedSongSuggested;
  SessionData curSessionData;
  int numberOfSongPlayed = 0;
  bool haveFirstSongFinished = false, haveFirstEndSong = false, bFirstTimeLaunchGame = false;
  Ids listSongPlayed;
  int sessionCount = 0, currentGenreShow = 0;
  bool isEnableBGSound = true, isEnableSFX = true, isSongDataCN = false;
};

struct User {
  std::string GetJson() const;
  void Fields(JsonFields& f);

  UserRawData user_data_raw;
};

/// The player, in a score upload or a ranking query.
struct Profile {
  static Result<Profile> FromJson(std::string_view text);
  void Fields(JsonFields& f);

  std::string facebook_id, facebook_name;
  int score = 0;
  std::string countryCode;
  std::vector<std::string> friends_id;
};

struct SongID {
  std::string GetJson() const;
  void Fields(JsonFields& f);

  std::int64_t song_id = 0;
  Profile profile;
};

/// One row of a ranking. Its texts come from other players.
struct RankProfile {
  void Fields(JsonFields& f);

  std::string facebook_id, facebook_name;
  int level = 0, score = 0;
  /// 1 for the best.
  int rank = 0;
  std::string countryCode;
};

}  // namespace ParseVumo
