// The client's constants, and what its reports tell about the device.
#pragma once

#include "catalogue/contentservice/Utilities.h"
#include "engine/device/Device.h"

namespace Quendral::QCM::EventData {

inline constexpr const char* VERSION_SDK = "2.1";
/// Queued reports are given up after this many hours.
inline constexpr int HOURSCACHEEVENT = 72;

// Preference keys.
inline constexpr const char* FIRST_OPEN = "FirstOpen";
inline constexpr const char* STATUS_CACHE_EVENT = "StatusCacheEvent";
inline constexpr const char* TIME_BEGIN_CACHE_EVENT = "TimeBeginCacheEvent";
inline constexpr const char* DEVICE_ADVERTISING_ID = "DeviceAdvertisingId";

inline std::string GetVersionApk() { return Device::Current().appVersion; }
inline std::string GetVersionSdk() { return VERSION_SDK; }
inline std::string GetBundleId() { return Device::Current().appIdentifier; }
inline std::string GetProductName() { return Device::Current().appName; }
inline std::string GetDeviceLanguage() { return Device::Current().language; }
inline std::string GetDeviceIp() { return Utilities::IPManager::GetLocalIPAddress(); }
inline std::string GetDeviceInfo() { return Device::Current().model + " " + Device::Current().systemVersion; }

inline std::string GetPlatform() {
  if (Utilities::IsAndroid()) return "android";
  return Utilities::IsIOS() ? "iOS" : "";
}

}  // namespace Quendral::QCM::EventData
