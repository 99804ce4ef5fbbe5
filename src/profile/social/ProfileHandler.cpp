/*
 * Turns the player's profile and song scores into JSON calls to cloud functions and hands the
 * replies to the caller's callback. The two uploads go through Upload and the two ranking queries
 * through QueryRanking, and all four take the player's identity from PlayerWith. An upload stays
 * silent on some reply codes, while a ranking query reports each reply it gets. SetParseClient
 * must have supplied the client before a request is made.
 */
#include "profile/social/ProfileHandler.h"

#include "engine/core/Log.h"
#include "engine/device/Host.h"
#include "framework/startup/GSystem.h"
#include "profile/social/ParseCloudClient.h"
#include "profile/social/SocialNetworkManager.h"

using namespace ParseVumo;

namespace {

// The name falls back to the stored facebookName while no display name has been read from the
// network. The id comes from UserID, so it is empty while no profile information is available.
Profile PlayerWith(int score, std::vector<std::string> friendIDs = {}) {
  const SocialNetworkManager& social = *SocialNetworkManager::Instance();
  const UserData& profile = *GSystem::instance()->userData;
  const std::string& name = social.UserDisplayName.empty() ? profile.facebookName : social.UserDisplayName;
  return {social.UserID(), name, score, profile.countryCode, std::move(friendIDs)};
}

ProfileHandler::Status StatusOf(int code) {
  return code == CloudResultCodes::STATUS_CODE_OK ? ProfileHandler::Status::Success
                                                  : ProfileHandler::Status::Error;
}

}  // namespace

/// Only success, a failure and an unknown account are reported; the caller's own wait ends the rest.
template <class Payload>
void ProfileHandler::Upload(const char* function, std::string json, UploadCallback callback) {
  client_->CallCloudFunctionAsync<Payload>(function, std::move(json), [callback](const auto& reply) {
    const int code = reply.result_code;
    const bool isReported = code == CloudResultCodes::STATUS_CODE_OK || code == CloudResultCodes::FAILED ||
                            code == CloudResultCodes::ACCOUNT_NOT_EXISTS;
    // ACCOUNT_NOT_EXISTS reaches the callback as Status::Error, just like FAILED, because StatusOf
    // takes only OK for a success.
    if (isReported && callback) callback({.status = StatusOf(code)});
  });
}

void ProfileHandler::UpdateUserData(const UserData& profile, UploadCallback onUpdateFinish) {
  // Only the id and the name of this record are used; the score of 0 is not sent.
  const Profile player = PlayerWith(0);
  const User body{UserRawData(player.facebook_id, player.facebook_name, profile, Host::UniqueIdentifier(),
                              profile.sessionCount)};
  Upload<UserRawData>("UpdateUserData", body.GetJson(), std::move(onUpdateFinish));
}

void ProfileHandler::UpdateSongScore(std::int64_t songID, int score, UploadCallback onUpdateFinish) {
  Log::Error("new update score: {}", score);
  Upload<SongID>("SongScoreUpdate", SongID{songID, PlayerWith(score)}.GetJson(), std::move(onUpdateFinish));
}

void ProfileHandler::GetEachSongRankingWrapper(std::int64_t songID, int score,
                                               RankCallback onUpdateRankFinish) {
  QueryRanking("GetEachSongRanking", {songID, PlayerWith(score)}, "Failed from get song rank",
               std::move(onUpdateRankFinish));
}

void ProfileHandler::GetEachSongFriendRankingWrapper(std::int64_t songID, int score,
                                                     std::vector<std::string> friendIDs,
                                                     RankCallback onUpdateRankFinish) {
  QueryRanking("QueryLevelRankFriendsInParse", {songID, PlayerWith(score, std::move(friendIDs))},
               "Failed to get ranking friend", std::move(onUpdateRankFinish));
}

void ProfileHandler::QueryRanking(const char* function, const SongID& query, const char* failureLine,
                                  RankCallback callback) {
  // The reply may come after this method has returned, so the callback and the failureLine pointer
  // are captured by value. The text behind that pointer must outlive the request, as string
  // literals do.
  client_->CallCloudFunctionAsync<std::vector<RankProfile>>(
      function, query.GetJson(), [=](const auto& reply) {
        // An OK reply without data keeps the empty list, so the callback then sees Success with no
        // rows.
        UpdateSongScoreRankResult result{.status = StatusOf(reply.result_code)};
        if (result.status == Status::Error) {
          Log::Error("{}", failureLine);
        } else if (reply.data) {
          result.data = *reply.data;
        }
        if (callback) callback(result);
      });
}

REGISTER_COMPONENT(ProfileHandler);
