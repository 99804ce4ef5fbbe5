/*
 * Runs a login in two steps: the social network's sign-in, then the cloud call that uploads the
 * profile and learns whether the backend holds a different one. The first Login chains both, and
 * OnSocialLoginResult passes a successful sign-in to the second. In the cloud step, the answer and
 * a timer share one Attempt, which lets only the first of them report.
 */
#include "profile/social/LoginHandler.h"

#include "engine/core/Log.h"
#include "engine/device/Host.h"
#include "profile/records/UserData.h"
#include "profile/social/ParseCloudClient.h"
#include "profile/social/SocialNetworkManager.h"

using namespace ParseVumo;

namespace {

using Status = LoginHandler::LoginResult::Status;
using LoginReply = ParseCloudClient::CloudResultData<UserRawData>;

// Codes other than OK and CONFLICT end as Error, and so does a CONFLICT without data.
Status StatusOf(const LoginReply& reply) {
  if (reply.result_code == CloudResultCodes::STATUS_CODE_OK) return Status::Success;
  // Choosing a cloud copy that is not there would wipe the profile.
  if (reply.result_code == CloudResultCodes::STATUS_CODE_CONFLICT && reply.data) return Status::Conflict;
  Log::Error("Error Login failed ");
  return Status::Error;
}

}  // namespace

/// Whichever of the answer and the time-out comes first reports.
struct LoginHandler::Attempt {
  void Finish(const LoginResult& result) {
    // The exchange sets the flag and returns its old value: the first call sees false and reports,
    // a later one sees true and does nothing. The flag is set before the callback runs, so a call
    // from within it cannot report twice.
    if (!std::exchange(loginFinish, true) && onLoginFinish) onLoginFinish(result);
  }

  Callback onLoginFinish;
  bool loginFinish = false;
};

void LoginHandler::Login(UserData& profile, Callback onLoginFinish, LoginPlatform platform) {
  // Other platforms get a default result, whose status is Error, before this call returns.
  if (platform != LoginPlatform::SocialNetwork) return Attempt{onLoginFinish}.Finish({});
  const auto onSignIn = [this, &profile, onLoginFinish](const SocialLoginCallback& signIn) {
    OnSocialLoginResult(signIn, profile, onLoginFinish);
  };
  SocialNetworkManager::Instance()->FBLogin(Bind(*this, onSignIn));
}

void LoginHandler::OnSocialLoginResult(const SocialLoginCallback& signIn, UserData& profile,
                                       const Callback& onLoginFinish) {
  SocialNetworkManager& social = *SocialNetworkManager::Instance();
  // A success code is not enough: the session must exist as well, since the user's id is read from
  // it below.
  if (signIn.result_code != SocialLoginCallback::kSuccess || !social.IsLogin()) {
    Log::Error("The social sign-in failed with code {}", signIn.result_code);
    return Attempt{onLoginFinish}.Finish({.error = std::to_string(signIn.result_code)});
  }
  Log::Info("login success {} {}", social.UserID(), social.UserDisplayName);
  Login(social.UserID(), social.UserDisplayName, profile, LoginPlatform::SocialNetwork, onLoginFinish);
  // The cloud answer comes in a later frame, so the picture's address is in the profile before the
  // callback runs.
  profile.facebookAvatarURL = social.AvatarURL;
}

void LoginHandler::Login(const std::string& userID, const std::string& userName, const UserData& profile,
                         LoginPlatform platform, Callback onLoginFinish) {
  // The body is a snapshot: changes to the profile during the call are not sent. The session count
  // serves as index_update.
  const User body{UserRawData(userID, userName, profile, Host::UniqueIdentifier(), profile.sessionCount)};
  const auto attempt = std::make_shared<Attempt>(Attempt{std::move(onLoginFinish)});
  // The clock covers the cloud step alone, not the time the player spends in the sign-in dialog.
  StartRoutine(CheckLoginTimeout(attempt));
  client_->CallCloudFunctionAsync<UserRawData>("Login", body.GetJson(), [=](const LoginReply& reply) {
    // An answer that arrives after the time-out is dropped, even if it was a success.
    if (attempt->loginFinish) return;
    Log::Info("Login callback from server. Result code: {}", reply.result_code);
    LoginResult result{.status = StatusOf(reply), .cloudUserData = reply.data};
    // The identity goes into the pair of fields for its platform, and the other pair stays empty.
    // It is filled in even when the backend refused the login.
    const bool isApple = platform == LoginPlatform::Apple;
    (isApple ? result.appleID : result.socialID) = userID;
    (isApple ? result.appleName : result.socialName) = userName;
    attempt->Finish(result);
  });
}

Routine LoginHandler::CheckLoginTimeout(std::shared_ptr<Attempt> attempt) {
  // The timer is not cancelled: after an answer at 3 seconds it still fires at 10, and Finish then
  // does nothing.
  co_await Seconds(kCloudPatienceSeconds);
  attempt->Finish({});
}

REGISTER_COMPONENT(LoginHandler);
