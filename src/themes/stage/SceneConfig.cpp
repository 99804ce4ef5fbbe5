/*
 * On start, hands the component's scene index to the environment holder, or 2 in its place when
 * visual LEDs are on.
 */
#include "themes/stage/SceneConfig.h"

#include "gameplay/play/GamePlayConstant.h"
#include "themes/stage/EnvironmentHolder.h"

void SceneConfigEnv::OnStart() {
  constexpr int kLedConfig = 2;
  if (GamePlayConstant::Instance()->turnOnVisualLed) sceneConfigIndex = kLedConfig;
  EnvironmentHolder::Instance()->SetConfigSceneIndex(sceneConfigIndex);
}

REGISTER_COMPONENT(SceneConfigEnv);
REGISTER_COMPONENT(EnviromentTile);
