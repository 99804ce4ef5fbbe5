#include "framework/startup/MenuScene.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/PerRun.h"

namespace {

constexpr int kFrameRate = 60, kWeakDeviceFrameRate = 30;
constexpr int kWeakDeviceBufferFrames = 1024;

struct MenuMark {
  bool isSet = false;
};

}  // namespace

bool MenuScene::bStartFromMainMenu() { return PerRun<MenuMark>().isSet; }

void MenuScene::OnCreate() { PerRun<MenuMark>().isSet = true; }

void MenuScene::ApplyQuality(bool aggressiveOptimize) {
  if (aggressiveOptimize) Audio::Current().SetBufferFrames(kWeakDeviceBufferFrames);
  Engine::Current().targetFrameRate = aggressiveOptimize ? kWeakDeviceFrameRate : kFrameRate;
}
