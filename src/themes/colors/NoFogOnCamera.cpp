/*
 * Swaps the scene's fog switch for AllowFog just before the object's camera draws and puts it back
 * right after, through handlers that are connected on enabling and dropped on disabling.
 */
#include "themes/colors/NoFogOnCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

void NoFogOnCamera::OnEnable() {
  Camera* camera = Object().Get<Camera>();
  if (!camera) return;
  // The exchange returns the old setting as it writes the new one, so FogOn is fresh for each
  // drawing.
  camera->onBeforeDraw.Connect(*this,
                               [this] { FogOn = std::exchange(Renderer::Current().fog.enabled, AllowFog); });
  camera->onAfterDraw.Connect(*this, [this] { Renderer::Current().fog.enabled = FogOn; });
}

void NoFogOnCamera::OnDisable() {
  Camera* camera = Object().Get<Camera>();
  if (!camera) return;
  camera->onBeforeDraw.Disconnect(*this);
  camera->onAfterDraw.Disconnect(*this);
}

REGISTER_COMPONENT(NoFogOnCamera);
