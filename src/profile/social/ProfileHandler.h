// Builds the profile upload, the score upload and the two ranking queries, and reads their answers.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "profile/social/CloudRecords.h"

namespace ParseVumo {
class ParseCloudClient;
}

/// Each answer goes to the callback of its own request, which may be empty. No request has a time-out, and an
/// upload answered with a code other than OK, FAILED or ACCOUNT_NOT_EXISTS reports nothing.
class ProfileHandler : public Component {
 public:
  enum class Status { Success, Error };
  struct UpdateProfileResult {
    using Status = ProfileHandler::Status;
    std::string error;
    Status status = Status::Error;
  };
  struct UpdateSongScoreRankResult {
    using Status = ProfileHandler::Status;
    std::string error;
    Status status = Status::Error;
    std::vector<ParseVumo::RankProfile> data;
  };
  using UploadCallback = std::function<void(const UpdateProfileResult&)>;
  using RankCallback = std::function<void(const UpdateSongScoreRankResult&)>;

  void SetParseClient(Ref<ParseVumo::ParseCloudClient> client) { client_ = client; }

  void UpdateUserData(const UserData& profile, UploadCallback onUpdateFinish);
  void UpdateSongScore(std::int64_t songID, int score, UploadCallback onUpdateFinish);
  void GetEachSongRankingWrapper(std::int64_t songID, int score, RankCallback onUpdateRankFinish);
  void GetEachSongFriendRankingWrapper(std::int64_t songID, int score, std::vector<std::string> friendIDs,
                                       RankCallback onUpdateRankFinish);

 private:
  template <class Payload>
  void Upload(const char* function, std::string json, UploadCallback callback);
  void QueryRanking(const char* function, const ParseVumo::SongID& query, const char* failureLine,
                    RankCallback callback);

  Ref<ParseVumo::ParseCloudClient> client_;
};
