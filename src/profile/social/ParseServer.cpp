/*
 * Gives the screens one entry to the backend and wraps the interactive login. LoginCoroutine shows
 * the loading overlay, starts the LoginHandler and waits; TakeResult stores the identity and
 * reduces the result to a code; ShowGUI then tells the player and the caller. Uploads and rankings
 * pass straight to the ProfileHandler. A stored flag records whether the device and cloud profiles
 * have been reconciled, and it is lowered before a social login begins.
 */
#include "profile/social/ParseServer.h"

#include "engine/core/Log.h"
#include "engine/device/Host.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Button.h"
#include "framework/GUI.h"
#include "framework/startup/GSystem.h"
#include "framework/utils/StringExtension.h"
#include "profile/social/SocialNetworkManager.h"
#include "screens/core/UIDialogPopup.h"
#include "sdk/Sdk.h"
#include "services/analytics/GameAnalyticEvents.h"

namespace {

using LoginResult = LoginHandler::LoginResult;

// Kept in the device's preferences and not in the profile, so replacing the profile with the cloud
// copy does not change it.
constexpr const char* kReconciledKey = "CloudProfileReconciled";

int CodeOf(const LoginResult& result) {
  const auto logged = [](int code, const std::string& line) {
    Log::Info("{}", StringExtension::ToColor(line, colors::kYellow));
    return code;
  };
  switch (result.status) {
    case LoginResult::Status::Success: return logged(ParseServer::STATUS_CODE_OK, "Login successfully!");
    case LoginResult::Status::Conflict: return logged(ParseServer::STATUS_CODE_CONFLICT, "Conflicting data.");
    // Error and Timeout both end here, so callers see FAILED for either.
    default: return logged(ParseServer::FAILED, "Login Error string: " + result.error);
  }
}

/// Puts the identity into the profile, and gives the login's code.
int TakeResult(const LoginResult& result, LoginPlatform platform) {
  int code = CodeOf(result);
  UserData& profile = *GSystem::instance()->userData;
  if (platform == LoginPlatform::Apple) {
    profile.appleID = result.appleID;
    profile.appleName = result.appleName;
    // Conflicts are not put to the player on this platform: CONFLICT (2) becomes OK (1), while
    // FAILED stays as it is.
    if (code != ParseServer::FAILED) code = ParseServer::STATUS_CODE_OK;
  } else {
    profile.facebookID = result.socialID;
    profile.facebookName = result.socialName;
    // Only a plain success sets the flag here. After a conflict it stays false until the player's
    // choice has been carried out.
    ParseServer::SetProfileReconciled(code == ParseServer::STATUS_CODE_OK);
  }
  GSystem::instance()->SaveUserData();
  return code;
}

}  // namespace

void ParseServer::OnStart() {
  // Both handlers share one client and have none until this has run, so no call may be made
  // earlier.
  loginHandler->SetParseClient(client);
  profileHandler->SetParseClient(client);
}

bool ParseServer::IsLoggedIn() { return Sdk::Get<SocialNetwork>().IsSignedIn(); }
bool ParseServer::IsProfileReconciled() { return Preferences::GetInt(kReconciledKey) == 1; }
// The bool is stored as 1 or 0, and IsProfileReconciled accepts only 1.
void ParseServer::SetProfileReconciled(bool reconciled) { Preferences::SetInt(kReconciledKey, reconciled); }

void ParseServer::Login(LoginCallback callback, Button* loginButton, LoginPlatform platform) {
  StartRoutine(LoginCoroutine(std::move(callback), loginButton, platform));
}

Routine ParseServer::LoginCoroutine(LoginCallback callback, Ref<Button> loginButton, LoginPlatform platform) {
  struct Pending {
    std::optional<int> code;
    ParseVumo::UserRawData cloudCopy;
  };
  // The slot is shared with the callback, which can then still store its result if this routine
  // has ended.
  const auto pending = std::make_shared<Pending>();
  const auto onResult = [pending, platform](const LoginResult& result) {
    // The cloud copy is stored before the code, because a code being present is what ends the wait
    // below.
    if (result.cloudUserData) pending->cloudCopy = *result.cloudUserData;
    pending->code = TakeResult(result, platform);
  };

  // Lowered before the login starts, so an app closed halfway through does not come back with the
  // flag still set.
  if (platform == LoginPlatform::SocialNetwork) SetProfileReconciled(false);
  GUIManager::instance()->ShowGUI(GUIName::GUI_UILoadingOverlayHandler);
  loginHandler->Login(*GSystem::instance()->userData, onResult, platform);
  // The handler reports failures and time-outs too, so the overlay does not stay up after a cloud
  // call that gets no answer.
  co_await Until([&] { return pending->code.has_value(); });
  GUIManager::instance()->HideGUI(GUIName::GUI_UILoadingOverlayHandler);
  ShowGUI(*pending->code, pending->cloudCopy, callback, loginButton.Get());
}

void ParseServer::ShowGUI(int code, const ParseVumo::UserRawData& cloudCopy, const LoginCallback& callback,
                          Button* loginButton) {
  const std::string userID = SocialNetworkManager::Instance()->UserID();
  if (code == STATUS_CODE_CONFLICT) {
    // The conflict screen gets the cloud copy to offer as a choice. No success or failure dialog
    // appears in this case.
    GUIManager::instance()->ShowGUI(GUIName::GUI_UILoginConflictHandler, {cloudCopy});
    GameAnalyticEvents::LogAccountLoginConflict(userID, Host::UniqueIdentifier());
  } else {
    const bool succeeded = code == STATUS_CODE_OK;
    UIDialogPopup::Tell(succeeded ? "Login success" : "Login fails");
    GameAnalyticEvents::LogAccountLogin(userID, Host::UniqueIdentifier(), succeeded ? "success" : "fail");
  }
  // On a conflict the caller hears of it at once, without waiting for the player's choice.
  if (callback) callback(code);
  // This follows the callback and so has the last word on the button: FAILED lets the player try
  // again, while OK and CONFLICT lock it.
  if (loginButton) loginButton->SetInteractable(code == FAILED);
}

// TakeResult is skipped as well, so storing the identity, saving the profile and setting the
// reconciled flag fall to the caller.
void ParseServer::LoginWrapper(UserData& profile, LoginHandler::Callback callback, LoginPlatform platform) {
  loginHandler->Login(profile, std::move(callback), platform);
}

// The reconciled flag is not consulted at this point.
void ParseServer::UpdateUserData(const UserData& profile, ProfileHandler::UploadCallback callback) {
  profileHandler->UpdateUserData(profile, std::move(callback));
}

void ParseServer::UpdateSongScore(std::int64_t songID, int score, ProfileHandler::UploadCallback callback) {
  profileHandler->UpdateSongScore(songID, score, std::move(callback));
}

void ParseServer::GetSongRanking(std::int64_t songID, int score, ProfileHandler::RankCallback callback) {
  profileHandler->GetEachSongRankingWrapper(songID, score, std::move(callback));
}

void ParseServer::GetSongFriendRanking(std::int64_t songID, int score, std::vector<std::string> friendIDs,
                                       ProfileHandler::RankCallback callback) {
  profileHandler->GetEachSongFriendRankingWrapper(songID, score, std::move(friendIDs), std::move(callback));
}

REGISTER_COMPONENT(ParseServer);
