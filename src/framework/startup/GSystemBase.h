// What the framework expects of the game's system holder.
#pragma once

#include "framework/input/InputManager.h"
#include "framework/startup/Singletons.h"

class GameInitialManager;

namespace RUverevave {

class GSystemBase : public Internal::SingletonMono<GSystemBase> {
 public:
  Ref<InputManager> inputManager;
  Ref<GameInitialManager> gameInitManager;

  void OnCreate() override {
    SingletonMono::OnCreate();
    if (inputManager) inputManager->Init();
  }
};

}  // namespace RUverevave
