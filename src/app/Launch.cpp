#include "app/Launch.h"

#include <stdexcept>

#include "engine/scene/Scene.h"
#include "scenes/MainScene.h"

void Launch(const std::string& sceneName) {
  Scene& scene = Scene::Current();
  scene.RegisterScene(kFirstScene, BuildMainScene);

  if (!scene.HasScene(sceneName)) throw std::invalid_argument("there is no scene " + sceneName);
  scene.LoadNow(sceneName);
}
