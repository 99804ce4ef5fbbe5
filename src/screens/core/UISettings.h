// The settings: four switches, the language, the account, and the links.
#pragma once

#include "framework/GUI.h"

class Button;
class Label;
class Toggle;
class UiRect;

class UISettings : public GUIBase {
 public:
  static constexpr const char* kShowLanguagesClip = "Setting_Language_Show";
  static constexpr const char* kHideLanguagesClip = "Setting_Language_Hide";

  Ref<SceneObject> go_panel_language, go_btnLoginApple, go_LoginedApple;
  /// Each switch: its toggle, the marks of its two states, and its sliding knob.
  // clang-format off
  Ref<Toggle> musicToggle; Ref<SceneObject> musicOn, musicOff; Ref<UiRect> musicHandle;
  Ref<Toggle> soundToggle; Ref<SceneObject> soundOn, soundOff; Ref<UiRect> soundHandle;
  Ref<Toggle> vibrateToggle; Ref<SceneObject> vibrateOn, vibrateOff; Ref<UiRect> vibrateHandle;
  Ref<Toggle> visualToggle; Ref<SceneObject> visualOn, visualOff; Ref<UiRect> visualHandle;
  // clang-format on
  Ref<Label> version;
  Ref<Button> btn_language;
  Ref<SceneObject> btn_login, option_login, option_logout;
  Ref<Label> text_language, text_AppleID;
  Ref<AnimationPlayer> languageAnimation;
  std::string privacyLink, termsOfUseLink;

  bool Show(const GUIParams& parameters) override;
  void OnCreate() override;
  void ButtonClose_OnClick() { Hide({}); }
  void OnBackKeyAndroid() override { Hide({}); }

  void MusicToggle_OnToggleChanged();
  void SFXToggle_OnToggleChanged();
  void OnVibrateToggleClick();
  void OnVisualToggleClick();
  static void AnimateToggleHandler(bool isOn, UiRect& handle);
  /// The output latency is measured, not set by hand, so a slider has nothing to change.
  void LatencySlider_OnValueChanged(float /*value*/) {}

  void ButtonRateUs_OnClick();
  void LinkPrivacy();
  void LinkTermsOfUse();

  void OnClick_btnLanguage() { Panel_Language_Show(); }
  /// `value` names a column of the localization table.
  void OnClick_btnLanguagePick(const std::string& value);
  void Panel_Language_Show();
  void Panel_Language_Hide();

  void Onclick_FBLogin();
  void OnLoginCallBack(int resultCode);
  void OnClick_FBlogOut();
  void Onclick_AppleLogin();
  void OnLogin_Apple_CallBack(int resultCode);

 private:
  void SetSwitchesFromProfile();
  void ShowLoginChoice(bool signedIn);
};

using UISettingsHandler = HandlerOf<UISettings>;
