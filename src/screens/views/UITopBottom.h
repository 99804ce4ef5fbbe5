// The bottom bar: two tabs that switch between the main menu and the discovery screen, and time both.
#pragma once

#include "engine/core/Color.h"
#include "framework/GUI.h"

class Button;
class Image;
class Label;

class UITopBottom : public GUIBase {
 public:
  Ref<Button> btn_Home, btn_Discovery;
  Ref<Image> img_Home, img_Discovery;
  Ref<Label> txt_Home, txt_Discovery;
  Color color_normal, color_focus;
  /// Seconds on each screen since they were last reported.
  float timeLogMainMenu = 0, timeLogDiscovery = 0;

  /// Always begins on Home.
  bool Show(const GUIParams& parameters) override;
  void Hide(const GUIParams& parameters) override;

  void Refresh();
  void OnClick_Home();
  void OnClick_Discovery(bool isReported);
  void Open_Home();
  void Open_Discovery();
  /// The fifth tap that closely follows another opens the cheat screen.
  void OnClickCheat();

  void OnFrame() override;

 private:
  int countCheatPress = 0;
  float timeCheatPress = 0;
};

using UITopBottomHandler = HandlerOf<UITopBottom>;
