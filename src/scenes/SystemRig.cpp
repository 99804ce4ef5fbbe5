#include "scenes/SystemRig.h"

#include "framework/notifications/NotificationManager.h"
#include "framework/startup/GSystem.h"
#include "framework/startup/GameInitialManager.h"
#include "framework/startup/MenuScene.h"
#include "framework/utils/myutils/MyUtils.h"
#include "gameplay/play/GamePlayConstant.h"

void BuildSystem(Scene& scene) {
  if (GSystem::instance()) return;

  // The holder keeps this object, and with it the other components, across scenes.
  SceneObject& root = scene.AddObject("GSystem");
  auto& system = root.Add<GSystem>();
  system.inputManager = root.Add<RUverevave::InputManager>();
  system.gameInitManager = root.Add<GameInitialManager>();
  root.Add<GamePlayConstant>();
  root.Add<MenuScene>();
  scene.AddObject("NotificationManager").Add<NotificationManager>();
  // A second one would take its own object down with it, so it has an object of its own.
  SceneObject& utilities = scene.AddObject("MyUtils");
  utilities.Add<MyUtils>();
  utilities.KeepAcrossScenes();
}
