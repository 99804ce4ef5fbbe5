/*
 * Builds the settings page and wires its controls to a UISettings component. The page is a
 * scrolling column filled from top to bottom: switches, the language row, the account rows, the
 * links and the version text. The language panel is a hidden layer over the whole page with fades
 * of its own. The helpers share a pattern: they make a row, store the parts that the view needs in
 * its fields and connect a handler.
 */
#include "engine/ui/Layout.h"
#include "framework/localization/LocalizeFlag.h"
#include "framework/localization/LocalizeFlagSetting.h"
#include "framework/localization/LocalizeManager.h"
#include "framework/utils/DisableOnDevice.h"
#include "profile/social/LoginBtnControl.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/social/SocialPieces.h"
#include "scenes/screens/social/SocialScreens.h"
#include "screens/core/UISettings.h"

namespace {

using Handler = void (UISettings::*)();

// The width follows the kit's popup less a margin on each side, so a change there carries over to
// the rows.
constexpr Vec2 kRowSize{kit::kPopupWidth - 2 * kit::kMargin, 140};
constexpr float kRowInset = 32;

// The last four parameters are outputs: fields of the view that are set to the parts of the new
// switch. This lets one function serve the music, sound, vibration and stage effect rows.
void AddSwitch(SceneObject& list, const std::string& id, std::string_view icon, UISettings& view,
               Handler onChanged, Ref<Toggle>& toggle, Ref<SceneObject>& on, Ref<SceneObject>& off,
               Ref<UiRect>& handle) {
  const kit::SwitchParts parts = kit::Switch(kit::CaptionedRow(list, id, icon), id);
  // Place needs a size, so the toggle's present one is passed back in to keep it.
  parts.toggle.Box().Place(anchor::kRight, {-kRowInset, 0}, parts.toggle.Box().Size());
  // A Handler takes no argument, so the new state is dropped here and has to be read from the
  // toggle.
  parts.toggle.onChanged.Connect(view, [&view, onChanged](bool) { (view.*onChanged)(); });
  toggle = parts.toggle;
  on = parts.on;
  off = parts.off;
  handle = parts.knob;
}

/// A row that is a button as a whole.
Button& AddRowButton(SceneObject& list, const std::string& id, std::string_view icon, UISettings& view,
                     Handler onClick) {
  // The button itself is clear; what the player sees is the captioned row on its face, stretched
  // to the full size of the button.
  Button& button = kit::BlankButton(list, id, kRowSize, colors::kClear);
  SceneObject& row = kit::CaptionedRow(kit::FaceOf(button).Object(), id, icon);
  RectOf(row).Stretch();
  Image& chevron = kit::Icon(row, "chevron_right", 0);
  chevron.Box().Place(anchor::kRight, {-kRowInset, 0}, Vec2(52));
  chevron.color = kit::kSoftInk;
  button.onClick.Connect(view, onClick);
  return button;
}

// The inset is an x offset from the given side, so it is positive from the left and negative from
// the right: 26 in the language panel, -104 in the language row.
Image& AddFlag(SceneObject& parent, std::string_view language, Vec2 side, float inset) {
  Image& flag = kit::Picture(parent, LocalizeFlag::FlagOf(language), {});
  flag.Box().Place(side, {inset, 0}, {84, 56});
  flag.cornerRadius = 10;
  flag.outlineColor = kit::Darker(kit::kMist, 0.85f);
  flag.outlineWidth = 2;
  return flag;
}

void AddLanguageRow(SceneObject& list, UISettings& view) {
  Button& button = AddRowButton(list, "Language", "globe", view, &UISettings::OnClick_btnLanguage);
  // The chevron takes 32 + 52 = 84 units from the right edge, so an inset of 104 leaves 20 between
  // it and the flag. English is just the picture to start with; the image is then handed to
  // LocalizeFlag.
  Image& flag = AddFlag(kit::FaceOf(button).Object(), "English", anchor::kRight, -104);
  flag.Object().Add<LocalizeFlag>().imgFlag = flag;
  view.btn_language = button;
}

void AddAccountRows(SceneObject& list, UISettings& view) {
  // Log in and Log out both stretch over this one area, so they take up a single row in the list.
  // They cover each other, so just one of them should be active at a time.
  SceneObject& area = AddRect(list, "Login").SetSize(kRowSize).Object();
  view.btn_login = area;
  view.option_login =
      AddRowButton(area, "Log in", "login", view, &UISettings::Onclick_FBLogin).Box().Stretch().Object();
  view.option_logout =
      AddRowButton(area, "Log out", "logout", view, &UISettings::OnClick_FBlogOut).Box().Stretch().Object();

  view.go_btnLoginApple =
      AddRowButton(list, "Log in with this phone", "phone", view, &UISettings::Onclick_AppleLogin).Object();
  view.go_btnLoginApple->Add<DisableOnAndroid>();
  view.go_LoginedApple = kit::CaptionedRow(list, "Login success", "check");
  view.go_LoginedApple->Add<DisableOnAndroid>();
  // Starts hidden, unlike the login row above: the two stand for the states after and before a
  // login.
  view.go_LoginedApple->SetActive(false);
}

void AddLinkRows(SceneObject& list, UISettings& view) {
  const Links links = Links::Load();
  // Copied into the view, because links ends with this call and the handlers run later.
  view.privacyLink = links.privacyPolicy;
  view.termsOfUseLink = links.termsOfUse;
  // The store's address is not passed to the view; here it decides whether the row is made at all.
  if (!links.playStore.empty())
    AddRowButton(list, "Rate us", "star", view, &UISettings::ButtonRateUs_OnClick);
  if (!links.privacyPolicy.empty())
    AddRowButton(list, "Privacy policy", "shield", view, &UISettings::LinkPrivacy);
  if (!links.termsOfUse.empty())
    AddRowButton(list, "Terms of use", "info", view, &UISettings::LinkTermsOfUse);
}

void AddLanguagePanel(SceneObject& root, UISettings& view) {
  constexpr Vec2 kCellSize{402, 116};
  const SubView languages = AddSubView(root, UISettings::kShowLanguagesClip, UISettings::kHideLanguagesClip);
  view.go_panel_language = languages.panel;
  view.languageAnimation = languages.animation;

  auto& card = kit::Popup(languages.panel);
  kit::Heading(card, "Language");
  UiRect& grid = AddRect(card, "Languages");
  grid.Object().Add<GridLayout>(kCellSize, Vec2(20), 2);
  // The grid takes its size from its cells, so it grows with the number of entries in kLanguages.
  grid.FitContent(true, true);
  auto& marks = grid.Object().Add<LocalizeFlagSetting>();
  marks.spr_unactive = Sprite::Load("art/settings/language_off");
  marks.spr_active = Sprite::Load("art/settings/language_on");
  for (const Language& language : kLanguages) {
    const std::string name(language.name);
    // The face takes its colour from the mark.
    Button& button = kit::BlankButton(grid.Object(), name, kCellSize, colors::kWhite, 36);
    SceneObject& face = kit::FaceOf(button).Object();
    AddFlag(face, name, anchor::kLeft, 26);
    // The flag ends at 26 + 84 = 110, so a left margin of 132 keeps the name 22 units away from
    // it.
    kit::Align(kit::Value(face, language.ownName, 42), HorizontalAlign::Left)
        .Box()
        .Stretch({.left = 132, .right = 16});
    // The name is copied into the lambda, since the loop's variable is gone when the button is
    // pressed. Connected ahead of Refresh, which can light the new choice only after the pick has
    // been made.
    button.onClick.Connect(view, [&view, name] { view.OnClick_btnLanguagePick(name); });
    // At once, so that the new choice is lit while the panel fades out.
    button.onClick.Connect(marks, &LocalizeFlagSetting::Refresh);
  }
  // Called after the loop, because the buttons have to exist before they can be collected.
  marks.CollectButtons();
  kit::CloseButton(card).onClick.Connect(view, &UISettings::Panel_Language_Hide);
}

}  // namespace

void BuildSettingsScreen(SceneObject& root) {
  auto& view = root.Add<UISettings>();
  const kit::PageParts page = kit::Page(root, "Settings");
  page.close.onClick.Connect(view, &UISettings::ButtonClose_OnClick);
  // On a China system the header has no account button, so OnLoginCallBack is not connected
  // through it either.
  if (!LocalizeManager::IsChinaSystem()) {
    AddAccountButton(page.header).onLoginEnded.Connect(view, &UISettings::OnLoginCallBack);
  }

  SceneObject& list = kit::ScrollColumn(page.body, 20);
  AddSwitch(list, "Music", "music", view, &UISettings::MusicToggle_OnToggleChanged, view.musicToggle,
            view.musicOn, view.musicOff, view.musicHandle);
  AddSwitch(list, "Sound", "sound", view, &UISettings::SFXToggle_OnToggleChanged, view.soundToggle,
            view.soundOn, view.soundOff, view.soundHandle);
  AddSwitch(list, "Vibration", "vibration", view, &UISettings::OnVibrateToggleClick, view.vibrateToggle,
            view.vibrateOn, view.vibrateOff, view.vibrateHandle);
  AddSwitch(list, "Stage effects", "sparkle", view, &UISettings::OnVisualToggleClick, view.visualToggle,
            view.visualOn, view.visualOff, view.visualHandle);
  kit::Space(list, 20);
  AddLanguageRow(list, view);
  AddAccountRows(list, view);
  AddLinkRows(list, view);
  kit::Space(list, 10);
  view.version = kit::Value(list, "", kit::kSmallSize);
  // Goes on the root rather than into the list, so it covers the page and does not scroll with the
  // rows.
  AddLanguagePanel(root, view);
}
