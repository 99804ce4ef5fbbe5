// Components that hide their object on devices that are not to show it.
#pragma once

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"
#include "framework/utils/DeviceProfile.h"

/// Hides its object when it starts on Android. A device may describe itself as another phone, which keeps it.
class DisableOnAndroid : public Component {
 public:
  void OnStart() override {
    if (Device::Current().platform == Platform::Android) Object().SetActive(false);
  }
};

/// Starts hidden. Once something shows it again, it stays only on the upper tiers.
class LowDeviceWillDisableThis : public Component {
 public:
  void OnStart() override { Object().SetActive(false); }
  void OnFrame() override {
    constexpr int kFramesBetweenChecks = 100;
    if (Time::Frame() % kFramesBetweenChecks != 0) return;
    if (DeviceProfile::GetDeviceProfile() <= ProfileRange::Mid) Object().SetActive(false);
  }
};
