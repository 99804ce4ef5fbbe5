#include "app/Launch.h"

#include <stdexcept>

#include "app/wiring/Wiring.h"
#include "engine/scene/Scene.h"
#include "scenes/MainScene.h"

void Launch(const std::string& sceneName) {
  Scene& scene = Scene::Current();
  scene.RegisterScene(kFirstScene, [](Scene& first) {
    BuildMainScene(first);
    BuildWiring(first);
  });

  if (!scene.HasScene(sceneName)) throw std::invalid_argument("there is no scene " + sceneName);
  scene.LoadNow(sceneName);
}
