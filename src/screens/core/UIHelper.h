// Tells whether the pointer is over any widget.
#pragma once

#include "engine/device/Input.h"
#include "engine/ui/UiSystem.h"

struct UIHelper {
  static bool IsPointerOverUIObject() {
    return UiSystem::Current().HitTest(Input::Current().PointerPosition()) != nullptr;
  }
};
