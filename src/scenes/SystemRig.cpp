#include "scenes/SystemRig.h"

#include "framework/startup/GSystem.h"
#include "gameplay/play/GamePlayConstant.h"

void BuildSystem(Scene& scene) {
  if (GSystem::instance()) return;

  // The holder keeps this object, and with it the other components, across scenes.
  SceneObject& root = scene.AddObject("GSystem");
  auto& system = root.Add<GSystem>();
  system.inputManager = root.Add<RUverevave::InputManager>();
  root.Add<GamePlayConstant>();
}
