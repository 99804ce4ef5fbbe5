/*
 * Converts between the local profile and its cloud record, and maps each cloud record to its JSON
 * fields. An upload builds a UserRawData from the profile, wraps it in a User and turns that into
 * text with GetJson. A download runs the other way: the record is read from JSON and CopyTo puts
 * it into the profile. Each record lists its keys once, in Fields. Session records are copied by
 * value in both directions, so the profile and the record never share one.
 */
#include "profile/social/CloudRecords.h"

#include "engine/core/Json.h"
#include "framework/utils/Numbers.h"
#include "profile/records/UserData.h"

namespace ParseVumo {
namespace {

/// The fields that the profile and its cloud copy hold alike, in either direction.
template <class From, class To>
void CopyCommonFields(const From& from, To& to) {
  // This compiles only while both types use the same member names. What differs in form, such as
  // diamonds behind accessors and sessions behind pointers, is left to the two callers.
  to.favouritedSongIDs = from.favouritedSongIDs;
  to.recentlySongList = from.recentlySongList;
  to.shopItemOwned = from.shopItemOwned;
  to.shopAdWatched = from.shopAdWatched;
  to.currentWeapon = from.currentWeapon;
  to.currentMC = from.currentMC;
  to.isNeverShowRating = from.isNeverShowRating;
  to.vibrationOn = from.vibrationOn;
  to.isEnableVisualScene = from.isEnableVisualScene;
  to.listSongIDUnlocked = from.listSongIDUnlocked;
  to.listRewardedSongSuggested = from.listRewardedSongSuggested;
  to.numberOfSongPlayed = from.numberOfSongPlayed;
  to.haveFirstSongFinished = from.haveFirstSongFinished;
  to.haveFirstEndSong = from.haveFirstEndSong;
  to.bFirstTimeLaunchGame = from.bFirstTimeLaunchGame;
  to.listSongPlayed = from.listSongPlayed;
  to.sessionCount = from.sessionCount;
  to.currentGenreShow = from.currentGenreShow;
  to.isEnableBGSound = from.isEnableBGSound;
  to.isEnableSFX = from.isEnableSFX;
  to.isSongDataCN = from.isSongDataCN;
}

}  // namespace

// The identity comes from the arguments, not from the profile, because at login the profile may
// not hold it yet. The profile's curSessionData and each entry of its session list must be
// non-null, since they are dereferenced here.
UserRawData::UserRawData(std::string socialID, std::string socialName, const UserData& profile,
                         std::string deviceID, int indexUpdate)
    : index_update(indexUpdate),
      device_id(std::move(deviceID)),
      facebook_id(std::move(socialID)),
      facebook_name(std::move(socialName)),
      diamond(profile.curDiamond()),
      language(profile.language),
      curSessionData(*profile.curSessionData) {
  CopyCommonFields(profile, *this);
  for (const auto& record : profile.listSessionData) listSessionData.push_back(*record);
}

// The leading :: is needed: without it the name would find this member itself instead of the
// global template.
Result<UserRawData> UserRawData::FromJson(std::string_view text) { return ::FromJson<UserRawData>(text); }

// Besides the language and identity, index_update and device_id stay behind too, as they describe
// the upload and not the player's progress.
void UserRawData::CopyTo(UserData& profile) const {
  profile.SetCurDiamond(diamond);
  CopyCommonFields(*this, profile);
  // A new object is made, so a pointer taken from the profile earlier still refers to the old
  // session.
  profile.curSessionData = std::make_shared<SessionData>(curSessionData);
  // The cloud list replaces the local one and is not merged with it: three local records and two
  // cloud records leave two.
  profile.listSessionData.clear();
  for (const SessionData& record : listSessionData) {
    profile.listSessionData.push_back(std::make_shared<SessionData>(record));
  }
}

// Records with 3, 2 and 3 stars give 8, and no records give 0. The saturating sum stays at the
// limit of int instead of overflowing.
int UserRawData::GetTotalStarCount() const {
  int stars = 0;
  for (const SessionData& record : listSessionData) stars = SaturatingAdd(stars, record.starCount);
  return stars;
}

void UserRawData::Fields(JsonFields& f) {
  // The quoted keys are the stored format. A member can be renamed freely, but a changed key no
  // longer matches the copies already stored.
  f("index_update", index_update);
  f("device_id", device_id);
  f("facebook_id", facebook_id);
  f("facebook_name", facebook_name);
  f("diamond", diamond);
  f("favouritedSongIDs", favouritedSongIDs);
  f("recentlySongList", recentlySongList);
  f("shopItemOwned", shopItemOwned);
  f("shopAdWatched", shopAdWatched);
  f("currentWeapon", currentWeapon);
  f("currentMC", currentMC);
  f("isNeverShowRating", isNeverShowRating);
  f("vibrationOn", vibrationOn);
  f("isEnableVisualScene", isEnableVisualScene);
  f("language", language);
  f("listSessionData", listSessionData);
  f("listSongIDUnlocked", listSongIDUnlocked);
  f("listRewardedSongSuggested", listRewardedSongSuggested);
  f("curSessionData", curSessionData);
  f("numberOfSongPlayed", numberOfSongPlayed);
  f("haveFirstSongFinished", haveFirstSongFinished);
  f("haveFirstEndSong", haveFirstEndSong);
  f("bFirstTimeLaunchGame", bFirstTimeLaunchGame);
  f("listSongPlayed", listSongPlayed);
  f("sessionCount", sessionCount);
  f("currentGenreShow", currentGenreShow);
  f("isEnableBGSound", isEnableBGSound);
  f("isEnableSFX", isEnableSFX);
  f("isSongDataCN", isSongDataCN);
  // This must follow the read of "diamond" above: a received -5 becomes 0 before CopyTo can hand
  // it to the profile.
  diamond = std::max(diamond, 0);  // whatever was sent
}

std::string User::GetJson() const { return ToJson(*this); }

void User::Fields(JsonFields& f) { f("user_data_raw", user_data_raw); }

Result<Profile> Profile::FromJson(std::string_view text) { return ::FromJson<Profile>(text); }

void Profile::Fields(JsonFields& f) {
  f("facebook_id", facebook_id);
  f("facebook_name", facebook_name);
  f("score", score);
  f("countryCode", countryCode);
  f("friends_id", friends_id);
}

std::string SongID::GetJson() const { return ToJson(*this); }

void SongID::Fields(JsonFields& f) {
  // The score travels inside the nested profile, not beside song_id.
  f("song_id", song_id);
  f("profile", profile);
}

void RankProfile::Fields(JsonFields& f) {
  f("facebook_id", facebook_id);
  f("facebook_name", facebook_name);
  f("level", level);
  f("score", score);
  f("rank", rank);
  f("countryCode", countryCode);
}

}  // namespace ParseVumo
