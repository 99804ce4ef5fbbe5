// Asks whether to leave the game.
#pragma once

#include "engine/Engine.h"
#include "framework/GUI.h"

// Only OK asks the engine to quit; Cancel and the back key just close the dialog.
class UIQuitGame : public GUIBase {
 public:
  void OnClickOk() { Engine::Current().RequestQuit(); }
  void OnClickCancel() { Hide({}); }
  void OnBackKeyAndroid() override { Hide({}); }
};

using UIQuitGameHandler = HandlerOf<UIQuitGame>;
