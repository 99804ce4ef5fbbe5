/*
 * Registers a builder for each scene by name, then loads the requested one at once. The first
 * scene's builder also adds the wiring, so starting directly in the convert tool leaves the wiring
 * out.
 */
#include "app/Launch.h"

#include <stdexcept>

#include "app/wiring/CatalogueSongStarter.h"
#include "app/wiring/Wiring.h"
#include "engine/scene/Scene.h"
#include "scenes/ConvertToolScene.h"
#include "scenes/MainScene.h"

void Launch(const std::string& sceneName) {
  Scene& scene = Scene::Current();
  scene.RegisterScene(kFirstScene, [](Scene& first) {
    BuildMainScene(first);
    BuildWiring(first);
  });

  scene.RegisterScene(kConvertToolScene, BuildConvertToolScene);

  // Throws before anything is loaded, so a mistyped name ends in an error message and not in an
  // empty scene.
  if (!scene.HasScene(sceneName)) throw std::invalid_argument("there is no scene " + sceneName);
  // Nothing to start with: it needs the first scene's objects.
  scene.RegisterScene("MainGame",
                      [](Scene& next) { next.AddObject("SongStarter").Add<CatalogueSongStarter>(); });
  scene.LoadNow(sceneName);
}
