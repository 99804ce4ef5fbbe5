/*
 * Completes the device's description with its data folders, and works out the usable screen area
 * and the quality level from the values it holds.
 */
#include "engine/device/Device.h"

#include <algorithm>

Device::Device(DeviceDescription description, std::filesystem::path dataFolder)
    : DeviceDescription(std::move(description)), dataFolder_(std::move(dataFolder)) {
  std::error_code reportedByTheFirstWrite;
  std::filesystem::create_directories(PersistentFolder(), reportedByTheFirstWrite);
  std::filesystem::create_directories(ServicesFolder(), reportedByTheFirstWrite);
}

// Heights count from the bottom: a screen 1280 high with a top inset of 80 and a bottom inset of
// 40 is usable from 40 to 1200.
Rect Device::SafeArea() const { return {Vec2(0, bottomInset), Vec2(screenSize.x, screenSize.y - topInset)}; }

void Device::SetQualityLevel(int level) {
  qualityLevel_ = std::clamp(level, 0, int(kQualityNames.size()) - 1);
}
