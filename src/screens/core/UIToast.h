// A short notice that hides itself.
#pragma once

#include "framework/GUI.h"

class UIToast : public GUIBase {
 public:
  bool Show(const GUIParams& parameters) override;

 private:
  Routine HideSoon();
};

using UIToastHandler = HandlerOf<UIToast>;
