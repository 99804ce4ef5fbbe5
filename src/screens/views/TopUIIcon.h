// The main menu's top bar: the login button with the player's picture, the daily reward's button, and a
// header with a strip of genre tabs.
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "profile/social/LoginBtnControl.h"

class Camera;
class Toggle;
class UiRect;

class TopUIIcon : public LoginBtnControl {
 public:
  /// From one tab to the next. Three are in view.
  static constexpr float kTabPitch = 250;
  static constexpr const char* kTabNamePrefix = "Toggle - ";

  Ref<SceneObject> header;
  std::vector<Ref<Toggle>> toggleGenreArr;
  Ref<Toggle> toggleMonsterCat, toggleNew;
  Ref<UiRect> viewport, genreTab;
  /// Where the strip may rest.
  std::vector<float> listPositionGenreTabs;
  Ref<Button> btnDailyReward;
  /// May be absent.
  Ref<Camera> camera_char;

  void InitListPosition(int tabCount);
  void SetToggleON(int index);
  void OnTabChanged(int index);
  /// Null when it is the first or the last, which cannot come to the middle.
  SceneObject* GetToggleOn() const;
  /// Moves the chosen tab to the middle.
  void CheckPositionGenreTab();
  /// Moves the strip to its nearest resting place.
  void CheckPositionGenreTab2();

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  Routine ShowDailyRewardIfDue();
  Tween SlideStripTo(float x);

  Tween genreTabAlignTween;
};
