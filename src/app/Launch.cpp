#include "app/Launch.h"

#include "engine/scene/Scene.h"
#include "scenes/MainScene.h"

bool Launch(const std::string& sceneName) {
  Scene& scene = Scene::Current();
  scene.RegisterScene(kFirstScene, BuildMainScene);

  if (!scene.HasScene(sceneName)) return false;
  scene.LoadNow(sceneName);
  return true;
}
