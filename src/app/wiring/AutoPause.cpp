/*
 * Keeps one flag for each kind of ad, changed by the ad's own signals, and asks the gameplay to
 * pause in each frame in which a flag is set or a notice is showing.
 */
#include "app/wiring/AutoPause.h"

#include "framework/GUI.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/play/Gameplay.h"
#include "sdk/Sdk.h"
#include "sdk/ads/AdMediation.h"

namespace {

bool IsNoticeUp() {
  const GUIManager& screens = *GUIManager::instance();
  return screens.IsShowed(GUIName::GUI_UIDialogPopupHandler) || screens.IsShowed(GUIName::GUI_UINoAdsHandler);
}

}  // namespace

void AutoPause::OnCreate() {
  // The handlers keep a reference to the flag, so it must be a member and not a local.
  const auto follow = [this](auto& reports, bool& isUp) {
    reports.opened.Connect(*this, [&isUp] { isUp = true; });
    reports.closed.Connect(*this, [&isUp] { isUp = false; });
    // Without this, a show that fails could leave its flag set and hold every later run paused.
    reports.showFailed.Connect(*this, [&isUp](const AdError&) { isUp = false; });
  };
  AdMediation& ads = Sdk::Get<AdMediation>();
  follow(ads.video, isVideoUp_);
  follow(ads.interstitial, isInterstitialUp_);
}

// In every frame, because a song that was loading may also start behind one.
void AutoPause::OnFrame() {
  if (isVideoUp_ || isInterstitialUp_ || IsNoticeUp()) LevelManager::Instance()->gameplay->OnPause(true);
}

REGISTER_COMPONENT(AutoPause);
