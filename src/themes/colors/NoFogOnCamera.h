// Lets the camera on its object draw with the fog on or off, whatever the scene's setting.
#pragma once

#include "engine/scene/Component.h"

class NoFogOnCamera : public Component {
 public:
  bool AllowFog = false;

  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The scene's setting, while the camera draws.
  bool FogOn = false;
};
