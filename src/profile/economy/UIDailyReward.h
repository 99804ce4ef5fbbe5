// Shows the seven daily rewards and gives today's, doubled for a video when it is diamonds.
#pragma once

#include "framework/GUI.h"
#include "services/ads/VideoWait.h"

class AnimationPlayer;
class Button;
class Image;
class Label;

class UIDailyReward : public GUIBase {
 public:
  /// Where the receive button stands when it stands alone.
  static constexpr Vec2 kLoneButtonPlace{0, 116};

  struct Day {
    Ref<Label> dayText, diamondRewardText;
    Ref<SceneObject> checkMark, effect_flyfires;
    /// Lights today's tile.
    Ref<Image> panel;
    Ref<AnimationPlayer> scaleTween;
  };

  std::vector<Day> days;
  Ref<Button> receiveButton, doubleButton;
  Ref<SceneObject> dailydGroup, rewardGroup, rewardWeapon, rewardMC;

  bool Show(const GUIParams& parameters) override;
  void OnClick_Receive() { ReceiveItem(1); }
  void OnClick_Double();
  void OnClickOk() { Hide({}); }
  void OnClick_Close() { Hide({}); }
  void OnBackKeyAndroid() override { Hide({}); }

  void ReceiveItem(int doubleAmount);
  /// False when the shop table has no such row.
  bool UnlockNoneDiamondItem(std::int64_t id);
  void OnCompleteVideoAds() { ReceiveItem(2); }
  void onCompleteVideoFailed();

  void OnCreate() override;

 private:
  static constexpr int kNoDay = -1;

  void SetUI();
  void SetDayText();
  void SetDiamondPriceRewardText();
  void SetActiveRewardToUnlock();
  void CheckIfItem();

  int indexToUnlock_ = kNoDay;
  Vec2 pairedButtonPlace_{0};
  VideoWait videoWait_;
};

using UIDailyRewardHandler = HandlerOf<UIDailyReward>;
