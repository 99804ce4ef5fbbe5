// Keeps the bottom bar up with the menus, and clears them all away for play.
#pragma once

#include "engine/scene/Component.h"

class MenuFrame : public Component {
 public:
  /// Hides the bar and whatever it frames, also a screen that it has only switched off. The main menu will
  /// come back on its first view.
  static void HideMenus();

  void OnCreate() override;
};
