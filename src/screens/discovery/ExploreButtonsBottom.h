// A pair of buttons, Home and Explore, of which that of the current mode cannot be pressed.
#pragma once

#include "framework/Singletons.h"

class Button;

class ExploreButtonsBottom : public Quendral::Utils::SingletonMono<ExploreButtonsBottom> {
 public:
  Ref<Button> btn_Home, btn_Explore;

  static void RefreshUI();
  void OnClick_Btn_Home() { SetMode(kHome); }
  void OnClick_Btn_Explore() { SetMode(kExplore); }

  void OnStart() override { RefreshUI(); }

 private:
  static constexpr int kHome = 0, kExplore = 1;

  static void SetMode(int mode);
};
