/*
 * Records that the menu was created in this run and adjusts performance once the remote options
 * arrive. The handler's event leads to OnInitQualityConfigs, which passes one flag on to
 * ApplyQuality.
 */
#include "framework/startup/MenuScene.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/PerRun.h"
#include "services/remoteconfig/RemoteConfigHandler.h"

namespace {

constexpr int kFrameRate = 60, kWeakDeviceFrameRate = 30;
constexpr int kWeakDeviceBufferFrames = 1024;

struct MenuMark {
  bool isSet = false;
};

}  // namespace

bool MenuScene::bStartFromMainMenu() { return PerRun<MenuMark>().isSet; }

// Nothing here clears the mark, so it outlasts the menu scene itself.
void MenuScene::OnCreate() { PerRun<MenuMark>().isSet = true; }

void MenuScene::OnStart() { Engine::UnloadUnusedAssets(); }

void MenuScene::OnEnable() {
  RemoteConfigHandler::Instance()->onFetchGameOptionsComplete.Connect(*this,
                                                                      &MenuScene::OnInitQualityConfigs);
}

void MenuScene::OnDisable() {
  // The handler may already be gone when the menu is disabled, so it is checked before use.
  if (RemoteConfigHandler::IsInstanceValid())
    RemoteConfigHandler::Instance()->onFetchGameOptionsComplete.Disconnect(*this);
}

void MenuScene::OnInitQualityConfigs() {
  ApplyQuality(RemoteConfigHandler::Instance()->GetQualityConfigs().aggressive_optimize_veryLow);
}

void MenuScene::ApplyQuality(bool aggressiveOptimize) {
  // A longer buffer gives the mixer more time per block at the cost of delay: 1024 frames last
  // about 21 ms at 48 kHz. Passing false sets the frame rate to 60 but leaves the buffer alone.
  if (aggressiveOptimize) Audio::Current().SetBufferFrames(kWeakDeviceBufferFrames);
  Engine::Current().targetFrameRate = aggressiveOptimize ? kWeakDeviceFrameRate : kFrameRate;
}

REGISTER_COMPONENT(MenuScene);
