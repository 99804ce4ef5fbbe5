/*
 * Runs an offer that ends in Hide, where isRevive goes to the opener's callback. Show resets the
 * state, and OnFrame runs the time down; running out only reveals a no-thanks button and does not
 * close the screen. The revive button holds the countdown through isStopCountDown and starts
 * AskForVideo, whose outcome comes back through callbacks: success sets isRevive and hides,
 * failure lets the countdown go on. The free revive goes straight to the success path.
 */
#include "screens/core/ReviveScreen.h"

#include "catalogue/tools/ContentToolManager.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/GUI.h"
#include "framework/localization/LocalizeManager.h"
#include "framework/startup/GSystem.h"
#include "gameplay/play/GamePlayConstant.h"
#include "profile/economy/figure/MCShaderChanger.h"
#include "profile/economy/figure/MCVoice.h"
#include "screens/core/UIDialogPopup.h"
#include "services/ads/AdHelper.h"
#include "services/ads/VideoWait.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/GameAnalyticConstants.h"
#include "services/analytics/GameAnalyticEvents.h"

namespace {

using Names = GameAnalyticConstants;

constexpr int kBusyOverlay = GUIName::GUI_UILoadingOverlayHandler;
constexpr float kFreeReviveUntil = 10;
constexpr double kVideoDelaySeconds = 0.5, kLateHideSeconds = 2;

std::string SongInPlay() {
  const auto& song = GSystem::instance()->sessionSongData;
  return song ? song->songName : "";
}

void Report(const std::string& affix) {
  AnalyticService::Send(Names::EVENT_REVIVE + affix, {{Names::KEY_SONG_NAME, SongInPlay()}});
}

bool UsesSmallerNoThanks() { return GamePlayConstant::Instance()->ABTEST_SMALLER_NOTHANKSBTN; }

}  // namespace

bool ReviveScreen::Show(const GUIParams& parameters) {
  isOK = isRevive = isStopCountDown = false;
  // Set before ShowTimeLeft, since an override may read the field itself and not just the share.
  countDownTime = GamePlayConstant::Instance()->TIME_FOR_REVIVE;
  ShowTimeLeft(1);
  MCShaderChanger::Instance()->CheckShader();
  const Answer* answer = parameters.Find<Answer>(0);
  // Cleared when no Answer is given, so that the opener of an earlier show is not called.
  callback = answer ? *answer : nullptr;
  Report(Names::AFFIX_IMPRESSION);

  btnNoThanks->SetActive(false);
  btnNoThanks_ABTEST->SetActive(false);
  songName->SetText(SongInPlay());
  // Also settles isFreeRevive, which ShowNoThanks reads later to choose its button.
  CheckButtonRevive();
  ShowProgress(parameters);
  if (MCVoice* voice = MCVoice::instance()) voice->PlayVoice(MCVoiceType::Revive);
  return GUIBase::Show(parameters);
}

void ReviveScreen::Hide(const GUIParams& parameters) {
  MCShaderChanger::Instance()->CheckShader();
  if (attempt_.IsRunning()) {  // hidden from outside: nobody else would take the overlay down
    attempt_.Stop();
    EndAttempt();
  }
  // The exchange empties callback before the call, so a second Hide, even one made from inside the
  // answer, cannot answer twice.
  if (const Answer answer = std::exchange(callback, nullptr)) answer(isRevive);
  GUIManager& screens = *GUIManager::instance();
  if (screens.IsShowed(GUIName::GUI_UIDialogPopupHandler)) screens.HideGUI(GUIName::GUI_UIDialogPopupHandler);
  GUIBase::Hide(parameters);
}

void ReviveScreen::CheckButtonRevive() {
  // The limit itself still counts: in the tutorial a player time of 10 gets the free revive, and
  // 10.1 does not.
  isFreeRevive =
      GSystem::instance()->isTutorial && GamePlayConstant::Instance()->GLOBAL_PLAYER_TIME <= kFreeReviveUntil;
  btn_FreeRevive->SetActive(isFreeRevive);
  btn_AdsRevive->SetActive(!isFreeRevive && !UsesSmallerNoThanks());
  btn_AdsRevive_ABTEST->SetActive(!isFreeRevive && UsesSmallerNoThanks());
}

void ReviveScreen::OnFrame() {
  GUIBase::OnFrame();
  if (!isStopCountDown) {
    countDownTime -= Time::Delta();
    // With 2 left of 5 the bars stand at 0.4; a time below zero is shown as an empty bar.
    ShowTimeLeft(countDownTime > 0 ? countDownTime / GamePlayConstant::Instance()->TIME_FOR_REVIVE : 0);
  }
  // Outside the check above, so the button also appears when taps, and not the clock, have used up
  // the time.
  if (countDownTime <= 0) ShowNoThanks();
}

void ReviveScreen::ShowTimeLeft(float share) {
  for (const Ref<Slider>& bar : {slider_Ads, slider_Ads_ABBTEST, slider_freeRevive}) bar->SetValue(share);
}

void ReviveScreen::ShowNoThanks() {
  (UsesSmallerNoThanks() && !isFreeRevive ? btnNoThanks_ABTEST : btnNoThanks)->SetActive(true);
}

// One tap may overshoot: 0.4 becomes -0.6, and the next tap brings it back to 0. Both count as
// time up, so the no-thanks button is not affected.
void ReviveScreen::OnClickBackground() { countDownTime = countDownTime >= 0 ? countDownTime - 1 : 0; }

// While time is left the back key acts as a tap on the background; after that it declines.
void ReviveScreen::OnBackKeyAndroid() { countDownTime > 0 ? OnClickBackground() : ButtonNoThanks(); }

void ReviveScreen::ButtonNoThanks() {
  // Settled before Hide, which hands this value to the opener.
  isRevive = false;
  Report(std::string(Names::AFFIX_REFERENCE) + Names::EVENT_END_GAME);
  Hide({});
  btnNoThanks->SetActive(false);
}

void ReviveScreen::OnClick_FreeRevive() {
  ++GamePlayConstant::Instance()->free_Revive_Use;
  GUIManager::instance()->ShowGUI(kBusyOverlay);
  OnCompleteVideoAds();
}

void ReviveScreen::onReviveButton() {
  // Held before the outcome is known; the offline branch below has to release it again, because no
  // attempt starts there to do so.
  isStopCountDown = true;
  Report(Names::AFFIX_ENGAGE);
  if (ContentToolManager::IsToolEnabled()) {
    OnCompleteVideoAds();
  } else if (Device::Current().reachability == Reachability::None) {
    UIDialogPopup::Tell("Error_Check_internet_connection", "Error. Check internet connection!.");
    isStopCountDown = false;
  } else {
    // The handle lets Hide stop the wait before the video is asked for.
    attempt_ = StartRoutine(AskForVideo());
  }
}

// Ends as soon as the request is handed over, so attempt_ covers only the short wait. From then on
// the overlay depends on the bound callbacks, each of which takes it down.
Routine ReviveScreen::AskForVideo() {
  GUIManager::instance()->ShowGUI(kBusyOverlay);
  co_await Seconds(kVideoDelaySeconds);
  AdHelper* ads = AdHelper::Instance();
  if (!ads) co_return onCompleteVideoFailed();
  ads->CallRetryShowRewardVideo(
      RewardType::Ruby, Bind(*this, &ReviveScreen::OnCompleteVideoAds),
      Bind(*this, &ReviveScreen::onCompleteVideoFailed), Bind(*this, &ReviveScreen::EndAttempt),
      Bind(*this, &ReviveScreen::onRewardVideoShowed),
      LocalizeManager::GetText("str_no_ads_available", "No ads available right now."));
}

void ReviveScreen::OnCompleteVideoAds() {
  VideoWait::CountWatchedVideo();
  LogRewardedVideoSuccess(SongInPlay(), "revive");
  GUIManager::instance()->HideGUI(kBusyOverlay);
  Log::Info("Ads reward success");
  Report(Names::AFFIX_COMPLETE);
  // Must come before Hide, or the opener would be told that the run is over.
  isRevive = true;
  Hide({});
}

void ReviveScreen::onCompleteVideoFailed() {
  EndAttempt();
  UIDialogPopup::Tell("Play_ads_is_failed", "Play ads is failed.");
  Log::Info("Ads reward failed");
}

void ReviveScreen::onRewardVideoShowed() {
  EndAttempt();
  AdHelper::Before_Play_Ads();
}

void ReviveScreen::EndAttempt() {
  isStopCountDown = false;
  GUIManager::instance()->HideGUI(kBusyOverlay);
}

Routine ReviveScreen::C_OnCompleteVideoAds_IOS() {
  co_await Seconds(kLateHideSeconds);
  GUIManager::instance()->HideGUI(kBusyOverlay);
  Hide({});
}

void ReviveScreen::LogRewardedVideoSuccess(const std::string& song, const std::string& sourceType) {
  GameAnalyticEvents::LogRewardedVideoSuccess(song, sourceType);
}

REGISTER_COMPONENT(ReviveScreen);
