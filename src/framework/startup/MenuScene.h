// Marks that the game began at the main menu, frees unused pictures, and eases the load on weak devices.
#pragma once

#include "engine/scene/Component.h"

class MenuScene : public Component {
 public:
  /// Whether a MenuScene has been created in this run.
  static bool bStartFromMainMenu();
  /// Sets the frame rate and, for the weakest devices, a longer sound buffer.
  static void ApplyQuality(bool aggressiveOptimize);

  void OnInitQualityConfigs();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
};
