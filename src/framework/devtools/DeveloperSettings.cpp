/*
 * Reads the tool switches from a JSON file, handing each key together with its member to one
 * shared field list.
 */
#include "framework/devtools/DeveloperSettings.h"

#include "engine/core/Json.h"

DeveloperSettings DeveloperSettings::Load() {
  return LoadSettings<DeveloperSettings>("settings/developer.json");
}

void DeveloperSettings::Fields(JsonFields& f) {
  f("console", console);
  f("onScreenLog", onScreenLog);
  f("fpsCounter", fpsCounter);
  f("fpsWindow", fpsWindow);
  f("adPanel", adPanel);
  f("cheatScreen", cheatScreen);
}
