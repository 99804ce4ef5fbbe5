/*
 * Keeps a login button in step with the sign-in state. A broadcast message, the button's
 * appearance and its start all lead to HandleLogin, which either locks the button and fetches the
 * player's picture or unlocks it and restores the original image. A login started by the button
 * itself goes through ParseServer and returns to OnFetchSocialProfilePic.
 */
#include "profile/social/LoginBtnControl.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/MessageBus.h"
#include "framework/startup/GSystem.h"
#include "profile/social/AvatarDownload.h"
#include "profile/social/ParseServer.h"
#include "profile/social/SocialNetworkManager.h"

using namespace Quendral::Utils;

void LoginBtnControl::OnCreate() {
  MessageBus::Instance()->Subscribe(MessageBusType::USER_FB_LOGIN, *this,
                                    [this](const Message& message) { RefreshLoginUI(message); });
}

void LoginBtnControl::OnEnable() {
  // Once its screen has opened: the leaderboard stops every download as it does.
  DelayedCall(*this, 0, [this] { RefreshLoginUI(); });
}

void LoginBtnControl::OnStart() {
  LoginButton->Object().SetActive(true);
  RefreshLoginUI();
}

void LoginBtnControl::OnClick_UserLogin() {
  // ParseServer gets the button as well, because it sets whether it can be pressed once the login
  // has ended.
  ParseServer::Instance()->Login(Bind(*this, &LoginBtnControl::OnFetchSocialProfilePic), LoginButton.Get(),
                                 LoginPlatform::SocialNetwork);
}

void LoginBtnControl::RefreshLoginUI(const Message& message) {
  // A message that carries no bool gives null here and is ignored.
  const bool* signedIn = message.DataAs<bool>();
  if (signedIn && Object().IsActive()) HandleLogin(*signedIn);
}

void LoginBtnControl::RefreshLoginUI() { HandleLogin(ParseServer::IsLoggedIn()); }

void LoginBtnControl::HandleLogin(bool signedIn) {
  LoginButton->SetInteractable(!signedIn);
  if (signedIn) {
    FetchProfilePic();
  } else {
    loginImg->sprite = _originalLoginAvatar;
  }
}

void LoginBtnControl::OnFetchSocialProfilePic(int code) {
  // A conflict counts as signed in too, so the picture is fetched even then. Listeners hear of
  // every outcome, including failures.
  if (ParseServer::IsSignedIn(code)) FetchProfilePic();
  onLoginEnded.Raise(code);
}

void LoginBtnControl::FetchProfilePic() {
  std::string url = SocialNetworkManager::Instance()->AvatarURL;
  // The address saved in the profile serves when the social network has given none. With neither,
  // the image stays as it is.
  if (url.empty()) url = GSystem::instance()->userData->facebookAvatarURL;
  if (url.empty()) return;
  DownloadAvatar(url, Bind(*this, [this](const Sprite& picture) {
                   // The player may have signed out during the download. Without this test the
                   // picture would cover the original image that HandleLogin put back.
                   if (picture && ParseServer::IsLoggedIn()) loginImg->sprite = picture;
                 }));
}

REGISTER_COMPONENT(LoginBtnControl);
