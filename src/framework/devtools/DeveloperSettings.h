// The switches of the developer tools, from settings/developer.json.
#pragma once

class JsonFields;

struct DeveloperSettings {
  bool console = false, onScreenLog = false, fpsCounter = false, fpsWindow = false, adPanel = false;
  /// Puts the cheat screen's trigger on the bottom bar.
  bool cheatScreen = false;

  static DeveloperSettings Load();
  void Fields(JsonFields& f);
};
