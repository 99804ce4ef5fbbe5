// The display over a running level: lives, score, speed and tempo, the speed-up banner and the pause button.
#pragma once

#include "framework/GUI.h"

class Image;
class Label;
struct ThemePack;

class UIMainGame : public GUIBase {
 public:
  Action onPauseButton, onHomeButton;
  Ref<SceneObject> pauseBtn;
  Ref<Label> mainCharText, oppomentCharText, speedText, tempoText, speedUpText, txtLife;
  Ref<Image> dinoHead;

  /// Parameter 0 is the number of spare lives.
  bool Show(const GUIParams& parameters) override;
  void OnThemeChanged(const ThemePack& pack);
  void OnPauseButton();
  void OnHomeButton();

  void EnablePauseButton(bool enabled);
  void UpdateCharacterScoreUI(int mainCharScore);
  void UpdateCharacterScoreUI(int mainCharScore, int opponentCharScore);
  void UpdateSpeedAndTempo(float speed, int tempo);
  void ShowSpeedUp(float speed);
  Routine ShowSpeedUpDelay(float timeDelay, float speed);

  void OnDisable() override;

 private:
  /// Gameplay gives the speed every frame, and it is formatted only when it changes.
  float shownSpeed_ = 0;
};

using UIMainGameHandler = HandlerOf<UIMainGame>;
