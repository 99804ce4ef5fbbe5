// The game's analytics events: each builder names an event, and the order and types of its parameters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "services/analytics/GameAnalyticConstants.h"

// The fields are strings throughout, so the caller formats the counts itself. With ten members of
// one type, a positional initialiser in the wrong order still compiles; naming the members avoids
// that.
struct MEStartLogData {
  std::string song_id, song_name, type_song, item_source, unlock, play_type, current_count, accumulated_count,
      song_difficulty, song_mode;
};

// Holds the ten fields of MEStartLogData and eight about the outcome. The extra ones sit in the
// middle, so play_type is sixth there and fourteenth here, and an initialiser list cannot be
// copied from one to the other.
struct MEResultLogData {
  std::string song_id, song_name, type_song, item_source, unlock, progress, score, playtime, note_midi,
      playtime_midi, currency, type_currency, revive_count, play_type, current_count, accumulated_count,
      song_difficulty, song_mode;
};

// Stateless functions that gather arguments into a named event or a set of user properties. Text
// is a reference, so a caller's temporary need only outlive the call. The integer width matters:
// EventValue keeps an Id as an integer but turns an int into text, so changing a parameter's type
// can change what the service receives.
class GameAnalyticEvents {
 public:
  using Text = const std::string&;
  using Id = std::int64_t;

  // Songs and plays.
  static void LogSongStart(Text screenName, Text songId, Text songName, int unlockType,
                           std::optional<Id> songDataID, Text songType, std::int64_t level, Text itemSource,
                           Text song_difficulty, int sessionCount, Text uniqueParam);
  // An empty songDataID converts to a missing EventValue, not to 0. The level is a 64-bit integer
  // here and a string in LogSongClick.
  static void LogSongPlay(Text screenName, Text songId, Text songName, int unlockType,
                          std::optional<Id> songDataID, Text songType, std::int64_t level, Text itemSource,
                          Text song_difficulty);
  static void LogSongClick(Text screenName, Text songId, Text songName, int unlockType,
                           std::optional<Id> songDataID, Text songType, Text level, Text itemSource,
                           Text song_difficulty, Text uniqueParam, int sessionCount);
  // Here songDataID comes before unlockType, the reverse of LogSongStart; both are integers, so
  // swapped arguments compile without an error.
  static void LogSongEnd(Text songId, Text songName, Id songDataID, int unlockType, Text typeSong, Text level,
                         float time_played, Text song_difficulty, bool isFullCombo, int star,
                         int count_hitline, int count_miss, int count_slash, int total_hitline,
                         Text uniqueParam, int sessionCount);
  static void LogGameModeClick(Text screenName, Text songId, Text songName, int unlockType,
                               std::optional<Id> songDataID, Text songType, Text level, Text itemSource);
  // The optional holds an int here, which EventValue turns into text, whereas the optional Id of
  // LogSongStart stays an integer.
  static void LogSongAP(Text songId, Text songName, int unlockType, std::optional<int> songDataID,
                        Text songType, int level, float responseTime, Text itemSource);
  static void LogSongReplay(Text songId, Text songName, int songDataID, int unlockType, Text difficulty,
                            int sessionCount);
  // The order is level, then unlockType; the suggestion events below take unlockType first. Both
  // are int, so the compiler does not catch a mix-up.
  static void LogSongImpression(Text songId, Text songName, int songDataID, Text typeSong, int level,
                                int unlockType);
  static void LogSongSuggestClick(Text screenName, Text songId, Text songName, Text typeSong, int unlockType,
                                  int level);
  static void LogSongSuggestShow(Text songId, Text songName, Text typeSong, int unlockType, int level);
  static void LogSongContinueImpression(Text songId, Text songName, int unlockType,
                                        std::optional<int> songDataID, Text songType, int level,
                                        Text itemSource);
  static void LogSongPlayAllStar(Text songName, float play_time);
  static void LogNewSongStart(Text lastSongName, float lastSongDuration, Text song_name, Text placement,
                              Text unlock_type, Text difficulty, Text song_mode);
  static void LogVariant_C_of_ABTest_Endless(Id songid, Text mode_select);
  static void LogMEStart(const MEStartLogData& logData);
  static void LogMEResult(const MEResultLogData& logData);
  // The loading type is an enumerator so that callers cannot pass a free text; its member name is
  // what EventValue holds.
  static void LogLoadingResult(GameAnalyticConstants::LoadingType loadingType, Text songID, float time,
                               Text result, Text errorID);
  /// "old" when the current song has a play record in the profile's list, else "new".
  static std::string GetSongUniqueParam();

  // Ads.
  static void LogRewardedVideoSuccess(Text soungName, Text sourceType);
  /// Reports the number of ads seen, once, at the first call three days or more after the first start.
  static void LogSumAdsEvent();

  // Shops.
  static void LogOpenShop(Text place, Id currentSongId, Id currentWeapon, Id currentMC);
  // The song, weapon and character ids share one type across the shop functions, so their order at
  // the call decides which key each one lands under.
  static void LogSelectItem(Text place, Id currentSongId, Id currentWeapon, Id currentMC);
  static void LogShopItemUnlock(Text place, Id currentSongId, Id currentWeapon, Id currentMC, Text unlockType,
                                Text unlockProgress);
  static void LogEquipItem(Text place, Id currentSongId, Id currentWeapon, Id currentMC);
  static void LogCloseShop(Text place, Id currentSongId, Id currentWeapon, Id currentMC);

  // Offers.
  static void LogBladeOffer(Text offerID, Id bladeIDUsing, Id songID, Id bladeIDOffer);
  // Takes the arguments of LogBladeOffer in the same order, so that an offer and the answer to it
  // can be matched.
  static void LogBladeOfferAction(Text offerID, Id bladeIDUsing, Id songID, Id bladeIDOffer, Text action);
  static void LogSongOfferOpen();
  static void LogSongOfferClick();
  static void LogSongOfferCancel();

  // Login and leaderboard.
  static void LogAccountLogin(Text fbID, Text deviceID, Text loginStatus);
  static void LogAccountLoginConflict(Text fbID, Text deviceID);
  static void LogAccountLoginConflictSelect(Text fbID, Text deviceID, Text conflictSelect);
  // The status goes out under "login_status".
  static void LogLeaderboardOpen(Id songID, int currentScore, float songPercentComplete, Text status);
  static void LogLeaderboardSelect(Id songID, int currentRankFriend, int currentRankAll, int currentScore,
                                   float songPercentComplete, Text tabSelect);

  // Search and navigation.
  static void LogSongSearchOpen();
  // The song id is text here, while the shop and leaderboard events pass it as a 64-bit integer.
  static void LogSongSearchSelect(Text text, bool found, Text songid);
  static void LogButtonClick(Text keyValue);
  static void LogSeeMoreClick(Text placement);
  static void LogBackClick(Text placement);
  static void LogArtistClick(Text placement);
  static void LogImpression(Text placement);
  static void LogGenresClick(Text placement);

  /// Sends a snapshot of the profile as user properties.
  static void UpdateUserProperty();
};
