#include "engine/device/Device.h"

Device::Device(DeviceDescription description, std::filesystem::path dataFolder)
    : DeviceDescription(std::move(description)), dataFolder_(std::move(dataFolder)) {
  std::error_code reportedByTheFirstWrite;
  std::filesystem::create_directories(PersistentFolder(), reportedByTheFirstWrite);
  std::filesystem::create_directories(ServicesFolder(), reportedByTheFirstWrite);
}

Rect Device::SafeArea() const { return {Vec2(0, bottomInset), Vec2(screenSize.x, screenSize.y - topInset)}; }
