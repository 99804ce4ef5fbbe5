/*
 * Starts the social network, signs the player in and out, and reads the profile and the friend
 * list from its JSON replies. A successful sign-in runs from FBLogin through CallbackFBLogin to
 * InitProfileInfo, and the caller hears of it only after the profile reply. Start-up takes a
 * similar path: once the token has been renewed, a player who is still signed in gets the profile
 * loaded without a login callback. IsUserInfoAvailable ties these together, since UserID gives an
 * id only while it is set.
 */
#include "profile/social/SocialNetworkManager.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "sdk/Sdk.h"
#include "sdk/analytics/SocialEvents.h"

namespace {

SocialNetwork& Network() { return Sdk::Get<SocialNetwork>(); }

void ActivateApp() { Sdk::Get<SocialEvents>().Start(); }

struct FBFriend {
  std::string id, name;

  void Fields(JsonFields& f) {
    f("id", id);
    f("name", name);
  }
};

struct FBFriendQuery {
  std::vector<FBFriend> data;

  void Fields(JsonFields& f) { f("data", data); }
};

int SignInCode(const SocialNetworkManager::Answer& answer) {
  if (!answer) {
    Log::Info("#101 Null Response");
    return SocialLoginCallback::kFailed;
  }
  // The error is tested before the cancel flag, so an answer that carries both counts as kFailed.
  if (!answer->error.empty()) {
    Log::Info("#102 Error Response: {}", answer->error);
    return SocialLoginCallback::kFailed;
  }
  if (answer->cancelled) {
    Log::Info("#100 Cancelled Response: {}", answer->raw);
    return SocialLoginCallback::kCancelled;
  }
  return answer->raw.empty() ? SocialLoginCallback::kEmptyAnswer : SocialLoginCallback::kSuccess;
}

}  // namespace

// Needs both the flag and a current token, so the id is gone as soon as FBLogout clears the flag.
std::string SocialNetworkManager::UserID() const {
  const auto token = IsUserInfoAvailable ? Network().CurrentToken() : std::nullopt;
  return token ? token->userId : "";
}

void SocialNetworkManager::Init() {
  // Activation waits for OnInitComplete when the network still has to start; otherwise it happens
  // right here.
  if (!Network().IsStarted()) return Network().Start(Bind(*this, &SocialNetworkManager::OnInitComplete));
  Log::Info("The social network is already initialised");
  ActivateApp();
}

void SocialNetworkManager::OnInitComplete() {
  ActivateApp();
  Network().UseNativeShareDialog();
  if (onSuccedInitFB) onSuccedInitFB();
  Network().RenewToken(Bind(*this, &SocialNetworkManager::RefreshCallback));
}

void SocialNetworkManager::RefreshCallback(const Answer&) {
  // The renewal's own answer is not looked at; being signed in decides. No login callback is
  // passed, so the code given here reaches nobody.
  if (Network().IsSignedIn()) InitProfileInfo({}, {}, SocialLoginCallback::kEmptyAnswer);
}

bool SocialNetworkManager::IsLogin() {
  // Asking for the state also starts the network if needed, and the result is the state at this
  // moment.
  if (!Network().IsStarted()) Init();
  return Network().IsSignedIn();
}

void SocialNetworkManager::FBLogin(LoginCallback callback) {
  pending_ = std::move(callback);
  // The missing answer becomes kFailed in SignInCode and is delivered before FBLogin returns.
  if (!Network().IsStarted()) return CallbackFBLogin(std::nullopt);
  Network().SignIn({"email", "user_friends"}, Bind(*this, &SocialNetworkManager::CallbackFBLogin));
}

void SocialNetworkManager::CallbackFBLogin(const Answer& answer) {
  const int code = SignInCode(answer);
  // A copy, since the callback may start another sign-in.
  const LoginCallback callback = pending_;
  if (!callback) return;
  if (code == SocialLoginCallback::kSuccess) return InitProfileInfo(callback, answer, code);
  callback({code, answer});
}

void SocialNetworkManager::FBLogout() {
  IsUserInfoAvailable = false;
  Network().SignOut();
}

void SocialNetworkManager::InitProfileInfo(LoginCallback loginCallback, Answer result, int code,
                                           SocialNetwork::Reply graphCallback) {
  // The code and result are those of the sign-in, passed on unchanged even when the profile reply
  // is missing. The properties are filled before either callback runs, so both can read them.
  const auto onReply = [=, this](const Answer& reply) {
    if (reply) ReadProfile(reply->raw);
    Log::Info("Init profile info {}", UserDisplayName);
    if (graphCallback) graphCallback(reply);
    if (loginCallback) loginCallback({code, result});
  };
  Network().Fetch("/me?fields=name,picture.type(large),email,cover", Bind(*this, onReply));
}

void SocialNetworkManager::ReadProfile(const std::string& json) {
  const auto profile = JsonValue::Parse(json);
  if (!profile) return;
  // A member that is not a string leaves the earlier value in place. A single string among the
  // four is enough to mark the information as available.
  const auto take = [this](const JsonValue& member, std::string& property) {
    if (!member.IsString()) return;
    property = member.AsString();
    IsUserInfoAvailable = true;
  };
  take((*profile)["name"], UserDisplayName);
  take((*profile)["email"], UserEmail);
  take((*profile)["picture"]["data"]["url"], AvatarURL);
  take((*profile)["cover"]["source"], CoverURL);
}

void SocialNetworkManager::LoadFriends() {
  // Drops the old list first, so that nobody takes it for the new one during the fetch.
  Friends.reset();
  Network().Fetch("me/friends?fields=id,name", Bind(*this, &SocialNetworkManager::ReadFriends));
}

void SocialNetworkManager::ReadFriends(const Answer& answer) {
  if (!answer || answer->cancelled || !answer->error.empty()) {
    return Log::Error("Error:{}", answer ? answer->error : "");
  }
  // From here on the list counts as loaded: a player without friends gets an empty list instead of
  // an absent one, and HasFriends is false for both.
  Friends = std::vector<std::string>();
  const auto query = FromJson<FBFriendQuery>(answer->raw);
  if (!query) return Log::Error("{}", query.Error());
  for (const FBFriend& each : query->data) Friends->push_back(each.id);
}

REGISTER_COMPONENT(SocialNetworkManager);
