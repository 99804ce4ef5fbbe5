// Helpers that have nothing to do on this platform.
#pragma once

#include "framework/startup/Singletons.h"

class CodeHelper : public Quendral::Utils::SingletonMono<CodeHelper> {};
class ConstantHelper {};
class EventControl : public Component {};

struct QuendraNativeBinding {
  static void PlaySoundInSilentMode() {}
  static void FixAudio() {}
  static bool CheckPushPermision() { return true; }
};
