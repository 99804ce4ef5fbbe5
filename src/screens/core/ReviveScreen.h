// What both revive screens do: count down, offer one more chance for a video, and answer the opener once.
#pragma once

#include "framework/GUI.h"

class Label;
class Slider;

class ReviveScreen : public GUIBase {
 public:
  /// True to revive, false to end the run.
  using Answer = std::function<void(bool)>;

  Ref<SceneObject> btn_AdsRevive, btn_AdsRevive_ABTEST, btn_FreeRevive;
  Ref<Slider> slider_Ads, slider_Ads_ABBTEST, slider_freeRevive;
  Ref<SceneObject> btnNoThanks, btnNoThanks_ABTEST;
  Ref<Label> songName;
  float countDownTime = 0;

  /// Parameter 0 is the Answer.
  bool Show(const GUIParams& parameters) override;
  void Hide(const GUIParams& parameters) override;
  void OnFrame() override;
  void OnBackKeyAndroid() override;

  void onReviveButton();
  void OnClick_FreeRevive();
  void ButtonNoThanks();
  /// Cuts a second off the countdown.
  void OnClickBackground();
  Routine C_OnCompleteVideoAds_IOS();
  static void LogRewardedVideoSuccess(const std::string& song, const std::string& sourceType);

 protected:
  /// Shows how far the run got, from the parameters after the first.
  virtual void ShowProgress(const GUIParams& parameters) = 0;
  virtual void ShowTimeLeft(float share);

 private:
  void CheckButtonRevive();
  void ShowNoThanks();
  Routine AskForVideo();
  void OnCompleteVideoAds();
  void onCompleteVideoFailed();
  void onRewardVideoShowed();
  void EndAttempt();

  Answer callback;
  bool isRevive = false, isFreeRevive = false;
  /// Cleared on each show; nothing reads it.
  bool isOK = false;
  /// A revive attempt holds the countdown.
  bool isStopCountDown = false;
  RoutineHandle attempt_;
};
