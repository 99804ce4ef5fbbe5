// Records of an environment's look, and the small components that carry its numbers. Nothing applies them.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class MeshRenderer;

struct SceneConfig {
  Color ambientLight;
  bool bFog = false;
  Color fogColor;
  float fogStartDistance = 0, fogEndDistance = 0;
  Color cameraBackgroundColor;
  float cameraFarClipPlane = 300, camerafieldOfView = 90;
};

class SceneConfigEnv : public Component {
 public:
  int sceneConfigIndex = 0;

  void OnStart() override;
};

class EnviromentTile : public Component {
 public:
  int tileIndex = 0;
  Ref<MeshRenderer> mainMeshRenderer;

  void InitData(int index) { tileIndex = index; }
};
