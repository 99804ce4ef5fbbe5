/*
 * Copies the profile into the four switches, and each switch back into the profile when it is
 * toggled. The switch handlers share Follow, which reads the toggle, sets the two marks, starts
 * the knob and returns the state to store. A picked language is saved at once and the texts are
 * redrawn. A login answers through a callback, which then changes what the screen offers.
 */
#include "screens/core/UISettings.h"

#include "engine/device/Device.h"
#include "engine/device/Host.h"
#include "engine/motion/AnimationPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Toggle.h"
#include "framework/GUI.h"
#include "framework/MessageBus.h"
#include "framework/localization/LocalizeManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/GSystem.h"
#include "profile/social/ParseServer.h"
#include "profile/social/SocialNetworkManager.h"
#include "screens/views/UIMainMenu.h"

using namespace Quendral::Utils;

namespace {

constexpr float kKnobSeconds = 0.3f, kLogoutSeconds = 0.5f;

UserData& Profile() { return *GSystem::instance()->userData; }

/// Makes a switch's marks and knob follow its toggle, and gives the toggle's state.
bool Follow(const Toggle& toggle, SceneObject& on, SceneObject& off, UiRect& handle) {
  // Read once, so that the knob, the marks and the returned value agree.
  const bool isOn = toggle.IsOn();
  UISettings::AnimateToggleHandler(isOn, handle);
  on.SetActive(isOn);
  off.SetActive(!isOn);
  return isOn;
}

}  // namespace

// The profile may be replaced while this screen exists; without this the switches would go on
// showing the values of the old one.
void UISettings::OnCreate() {
  ParseServer::Instance()->onProfileReplaced.Connect(*this, &UISettings::SetSwitchesFromProfile);
}

bool UISettings::Show(const GUIParams& parameters) {
  version->SetText("v" + Device::Current().appVersion);
  SetSwitchesFromProfile();
  // Hidden on a Chinese system whatever the login state; the choice between logging in and out is
  // set apart from it.
  btn_login->SetActive(!LocalizeManager::IsChinaSystem());
  ShowLoginChoice(ParseServer::IsLoggedIn());
  // Both Apple objects go off outside iOS. On iOS they are left as they are, so they keep what
  // OnLogin_Apple_CallBack set last.
  if (Device::Current().platform != Platform::IOS) {
    go_btnLoginApple->SetActive(false);
    go_LoginedApple->SetActive(false);
  }
  return GUIBase::Show(parameters);
}

// Copies in the opposite direction to the four handlers below, so a further switch needs a line
// here as well as a handler.
void UISettings::SetSwitchesFromProfile() {
  vibrateToggle->SetOn(Profile().vibrationOn);
  soundToggle->SetOn(Profile().isEnableSFX);
  musicToggle->SetOn(Profile().isEnableBGSound);
  visualToggle->SetOn(Profile().isEnableVisualScene);
}

void UISettings::MusicToggle_OnToggleChanged() {
  // The channel takes a mute flag, the opposite of the switch: on gives false.
  SoundManager::instance()->SetChannelMute(GSystem::BACKGROUND_SOUND_CHANNEL, !musicToggle->IsOn());
  Profile().isEnableBGSound = Follow(*musicToggle, *musicOn, *musicOff, *musicHandle);
}

void UISettings::SFXToggle_OnToggleChanged() {
  Profile().isEnableSFX = Follow(*soundToggle, *soundOn, *soundOff, *soundHandle);
}

void UISettings::OnVibrateToggleClick() {
  Profile().vibrationOn = Follow(*vibrateToggle, *vibrateOn, *vibrateOff, *vibrateHandle);
}

void UISettings::OnVisualToggleClick() {
  Profile().isEnableVisualScene = Follow(*visualToggle, *visualOn, *visualOff, *visualHandle);
}

// Moves anchors and pivot together, with no offset from them, so the knob lies flush with the left
// edge at x = 0 and with the right edge at x = 1, whatever its width. At 0.5 it is centred.
void UISettings::AnimateToggleHandler(bool isOn, UiRect& handle) {
  // A second tap within 0.3 seconds would otherwise leave two tweens writing to the same knob.
  StopTweens(handle);
  // Starts from the present pivot, so a knob stopped at 0.4 goes on from there and does not jump.
  Animate(handle).Value(handle.Pivot().x, isOn ? 1 : 0, kKnobSeconds, [&handle](float x) {
    const Vec2 place{x, 0.5f};
    handle.SetAnchors(place, place).SetPivot(place).SetAnchoredPosition({0, 0});
  });
}

void UISettings::ButtonRateUs_OnClick() { GUIManager::instance()->ShowGUI(GUIName::GUI_UIRatingHandler); }
void UISettings::LinkPrivacy() { Host::OpenLink(privacyLink); }
void UISettings::LinkTermsOfUse() { Host::OpenLink(termsOfUseLink); }

void UISettings::Panel_Language_Show() { languageAnimation->Play(kShowLanguagesClip); }
void UISettings::Panel_Language_Hide() { languageAnimation->Play(kHideLanguagesClip); }

void UISettings::OnClick_btnLanguagePick(const std::string& value) {
  Profile().language = value;
  GSystem::instance()->SaveUserData();
  LocalizeManager::RefeshAllText();
  Panel_Language_Hide();
  const GUIManager& screens = *GUIManager::instance();
  // The song list is refreshed only when the main menu is shown and its list has been initialized;
  // otherwise the work ends with the saved language and the closed panel.
  if (!screens.IsShowed(GUIName::GUI_UIMainMenuHandler)) return;
  ListView& songs = *screens.GetGUI<UIMainMenu>(GUIName::GUI_UIMainMenuHandler)->loopListView;
  if (songs.IsInitialized()) songs.Refresh();
}

// Exactly one of the two options is active after this.
void UISettings::ShowLoginChoice(bool signedIn) {
  option_login->SetActive(!signedIn);
  option_logout->SetActive(signedIn);
}

void UISettings::Onclick_FBLogin() {
  // Nothing on the screen changes until the answer reaches OnLoginCallBack.
  ParseServer::Instance()->Login(Bind(*this, &UISettings::OnLoginCallBack), nullptr,
                                 LoginPlatform::SocialNetwork);
}

// A failure shows the login option again and announces nothing; a success shows the logout option
// and announces true.
void UISettings::OnLoginCallBack(int resultCode) {
  const bool signedIn = ParseServer::IsSignedIn(resultCode);
  ShowLoginChoice(signedIn);
  if (signedIn) MessageBus::Annouce(Message(MessageBusType::USER_FB_LOGIN, true));
}

void UISettings::OnClick_FBlogOut() {
  // The overlay times itself, so it goes even if this screen does first.
  GUIManager::instance()->ShowGUI(GUIName::GUI_UILoadingOverlayHandler, {kLogoutSeconds});
  // The result is not waited for: the login option returns and false is announced right after the
  // call.
  SocialNetworkManager::Instance()->FBLogout();
  ShowLoginChoice(false);
  MessageBus::Annouce(Message(MessageBusType::USER_FB_LOGIN, false));
}

void UISettings::Onclick_AppleLogin() {
  ParseServer::Instance()->Login(Bind(*this, &UISettings::OnLogin_Apple_CallBack), nullptr,
                                 LoginPlatform::Apple);
}

void UISettings::OnLogin_Apple_CallBack(int resultCode) {
  // Exactly one of the two objects is active afterwards. Unlike OnLoginCallBack, this leaves the
  // login and logout options alone and announces nothing.
  go_btnLoginApple->SetActive(!ParseServer::IsSignedIn(resultCode));
  go_LoginedApple->SetActive(ParseServer::IsSignedIn(resultCode));
}

REGISTER_COMPONENT(UISettings);
REGISTER_COMPONENT(UISettingsHandler);
