// Runs a login: the social network's sign-in, then the cloud function "Login" under a time-out.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "profile/social/CloudRecords.h"

struct SocialLoginCallback;

namespace ParseVumo {
class ParseCloudClient;
}

enum class LoginPlatform { SocialNetwork, Apple };

class LoginHandler : public Component {
 public:
  struct LoginResult {
    /// A time-out is reported as Error.
    enum class Status { Success, Error, Conflict, Timeout };

    /// The code of a sign-in that failed at the social network.
    std::string error;
    Status status = Status::Error;
    std::string socialID, socialName, appleID, appleName;
    /// Always there with Conflict.
    std::optional<ParseVumo::UserRawData> cloudUserData;
  };
  using Callback = std::function<void(const LoginResult&)>;

  void SetParseClient(Ref<ParseVumo::ParseCloudClient> client) { client_ = client; }

  /// Reports exactly once, to its own callback. The profile must outlive the login.
  void Login(UserData& profile, Callback onLoginFinish, LoginPlatform platform);
  /// The cloud step alone.
  void Login(const std::string& userID, const std::string& userName, const UserData& profile,
             LoginPlatform platform, Callback onLoginFinish);

 private:
  struct Attempt;

  void OnSocialLoginResult(const SocialLoginCallback& signIn, UserData& profile,
                           const Callback& onLoginFinish);
  static Routine CheckLoginTimeout(std::shared_ptr<Attempt> attempt);

  Ref<ParseVumo::ParseCloudClient> client_;
};
