// Decides between HD and SD graphics, and caps the width at which wide screens are drawn.
#pragma once

#include "framework/startup/Singletons.h"

/// The stored graphics option.
struct Option {
  bool HDGraphicOn() const;
  void SetHDGraphicOn(bool on);
};

class CheckScreenAPI : public Quendral::Utils::SingletonMono<CheckScreenAPI> {
 public:
  /// Processors times megahertz.
  int TOTAL_PROCESSOR_REQUIRE = 5000;
  int MAX_TEXTURE_REQUIRE = 2048;
  int HD_WIDTH = 720, HD_HEIGHT = 1280;
  int SD_WIDTH = 720, SD_HEIGHT = 1280;
  Option option;

  void SettingEffect();
  void ResolutionHD() { CheckScreenReference(HD_WIDTH, HD_HEIGHT); }
  void ResolutionSD() { CheckScreenReference(SD_WIDTH, SD_HEIGHT); }
  void CheckScreenReference(int maxWidth, int defautHeight) {
    StartRoutine(RoutineCheckScreenReference(maxWidth, defautHeight));
  }
  static Routine RoutineCheckScreenReference(int maxWidth, int defautHeight);
};
