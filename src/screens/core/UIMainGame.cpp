/*
 * Writes what gameplay reports into the labels, and passes pause and home presses on to actions
 * set from outside. Score and tempo are written as they come, while the speed is first compared
 * with the one shown. The speed-up banner runs by itself, as a delay followed by two colour steps,
 * and OnDisable cuts it short.
 */
#include "screens/core/UIMainGame.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizeManager.h"
#include "themes/tm_DBTheme.h"

namespace {

constexpr float kBannerDelay = 2, kBannerSeconds = 2, kBannerFade = 0.1f;

}  // namespace

bool UIMainGame::Show(const GUIParams& parameters) {
  if (!parameters.IsEmpty()) txtLife->SetText(fmt::format("x {}", parameters.Get<int>(0)));
  OnThemeChanged(tm_DBTheme::Instance()->GetCurrentTheme());
  return GUIBase::Show(parameters);
}

// A banner that is cut short must not come back with the next level.
void UIMainGame::OnDisable() {
  StopTweens(*this);
  // A tween stopped halfway does not get to the step that hides the banner, so it is hidden here.
  if (speedUpText) speedUpText->Object().SetActive(false);
}

void UIMainGame::OnThemeChanged(const ThemePack& pack) { dinoHead->sprite = pack.m_Head; }

void UIMainGame::OnPauseButton() {
  Log::Info("onPauseButton: {}", onPauseButton ? "set" : "null");
  if (onPauseButton) onPauseButton();
}

void UIMainGame::OnHomeButton() {
  if (onHomeButton) onHomeButton();
}

void UIMainGame::EnablePauseButton(bool enabled) { pauseBtn->SetActive(enabled); }

void UIMainGame::UpdateCharacterScoreUI(int mainCharScore) {
  mainCharText->SetText(std::to_string(mainCharScore));
}

void UIMainGame::UpdateCharacterScoreUI(int mainCharScore, int opponentCharScore) {
  UpdateCharacterScoreUI(mainCharScore);
  oppomentCharText->SetText(std::to_string(opponentCharScore));
}

void UIMainGame::UpdateSpeedAndTempo(float speed, int tempo) {
  // The exchange stores the new speed and hands back the old one: 1 followed by 1.5 writes "x1.5",
  // and a second 1.5 writes nothing.
  if (std::exchange(shownSpeed_, speed) != speed) speedText->SetText(Format("x{0:0.0}", speed));
  tempoText->SetText(std::to_string(tempo));
}

// The banner comes up 2 seconds after the call and is gone about 2.1 seconds later.
void UIMainGame::ShowSpeedUp(float speed) { StartRoutine(ShowSpeedUpDelay(kBannerDelay, speed)); }

Routine UIMainGame::ShowSpeedUpDelay(float timeDelay, float speed) {
  co_await Seconds(timeDelay);
  Label& banner = *speedUpText;
  banner.SetText(LocalizeManager::GetText("Speed Up!") + Format("\n(x{0:0.0})", speed));
  // The banner moves towards the colour of the speed label, read only after the delay.
  const Color reference = speedText->color;
  Animate(*this)
      .ColorTo(banner, reference, kBannerSeconds)
      .ColorTo(banner, reference.WithAlpha(0), kBannerFade)
      .OnComplete([&banner, reference] {
        // The fade has left the banner transparent, so its colour is restored for the next one.
        banner.color = reference;
        banner.Object().SetActive(false);
      });
  banner.Object().SetActive(true);
}

REGISTER_COMPONENT(UIMainGame);
REGISTER_COMPONENT(UIMainGameHandler);
