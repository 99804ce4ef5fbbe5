/*
 * Supplies the screens with links read from a settings file, a layer that fades in and out, and a
 * round account button. The layer is a holder with a panel inside it that starts hidden. The
 * animation player and HideWithScreen sit on the holder, so they can still act while the panel is
 * inactive.
 */
#include "scenes/screens/social/SocialPieces.h"

#include "engine/core/Json.h"
#include "engine/ui/WidgetGroup.h"
#include "profile/social/LoginBtnControl.h"
#include "scenes/kit/Kit.h"

namespace {

constexpr float kFadeSeconds = 0.14f;

AnimationClip Fade(SceneObject& panel, bool shown) {
  const auto track = [&panel, shown](SceneObject&, float time) {
    auto& group = *panel.Get<WidgetGroup>();
    // Halfway, at 0.07 of 0.14 seconds, both clips give an alpha of 0.5.
    group.alpha = shown ? time / kFadeSeconds : 1 - time / kFadeSeconds;
    // Touches are let through from the start of a fade-out, so the screen below need not wait for
    // its end.
    group.blocksTouches = shown;
    // A fade-out keeps the panel active until time reaches the full length, then switches it off.
    panel.SetActive(shown || time < kFadeSeconds);
  };
  return {.length = kFadeSeconds, .tracks = {track}};
}

struct HideWithScreen : Component {
  explicit HideWithScreen(SceneObject& hidden) : panel(hidden) {}
  // Runs when the holder is enabled, so a panel left open on closing the screen is hidden at the
  // next opening.
  void OnEnable() override { panel->SetActive(false); }

  Ref<SceneObject> panel;
};

}  // namespace

Links Links::Load() { return LoadSettings<Links>("settings/links.json"); }

void Links::Fields(JsonFields& f) {
  f("privacyPolicy", privacyPolicy);
  f("termsOfUse", termsOfUse);
  f("playStore", playStore);
  f("appStore", appStore);
}

SubView AddSubView(SceneObject& root, const std::string& showClip, const std::string& hideClip) {
  SceneObject& holder = AddRect(root, "SubView").Stretch().Object();
  SceneObject& panel = AddRect(holder, "Panel").Stretch().Object();
  panel.Add<WidgetGroup>();
  panel.SetActive(false);
  holder.Add<HideWithScreen>(panel);
  auto& animation = holder.Add<AnimationPlayer>();
  animation.AddClip(showClip, Fade(panel, true));
  animation.AddClip(hideClip, Fade(panel, false));
  return {panel, animation};
}

LoginBtnControl& AddAccountButton(SceneObject& header) {
  constexpr float kSize = kit::kIconButtonSize, kRim = 7;
  Button& button = kit::BlankButton(header, "Account", Vec2(kSize), kit::kCard, Image::kRound);
  button.Box().Place(anchor::kRight, {-kit::kMargin, 0}, Vec2(kSize));
  button.disabledTint = colors::kWhite;
  // Leaves a rim of 7 units of the card's colour around the picture.
  Image& picture = kit::Icon(kit::FaceOf(button).Object(), "avatar", kSize - 2 * kRim);
  picture.cornerRadius = Image::kRound;

  auto& control = button.Object().Add<LoginBtnControl>();
  control.LoginButton = button;
  control.loginImg = picture;
  control._originalLoginAvatar = picture.sprite;
  button.onClick.Connect(control, &LoginBtnControl::OnClick_UserLogin);
  return control;
}

REGISTER_COMPONENT(HideWithScreen);
