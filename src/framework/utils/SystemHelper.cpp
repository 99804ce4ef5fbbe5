#include "framework/utils/SystemHelper.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/device/Host.h"
#include "engine/device/Preferences.h"

namespace Quendral::Utils::SystemHelper {
namespace {

struct Identifiers {
  std::optional<std::string> device, network;
};

std::string MakeDeviceId() try {
  return Strings::ToLower(Strings::Replace("ANR_" + Host::UniqueIdentifier(), "-", ""));
} catch (const std::exception& failure) {
  Log::Error("SG Can't not get DeviceID {}", failure.what());
  return "Default";
}

}  // namespace

std::string deviceUniqueID() {
  auto& id = PerRun<Identifiers>().device;
  if (!id) id = MakeDeviceId();
  return *id;
}

void SetNewDeviceId(const std::string& id) {
  PerRun<Identifiers>().device = id;
  Preferences::SetString("DEVICE_ID_PREF", id);
}

std::string deviceNetworkUniqueID() {
  auto& id = PerRun<Identifiers>().network;
  if (!id) id = deviceUniqueID();
  return *id;
}

void ChangeNetworkIdForTesting(const std::string& id) { PerRun<Identifiers>().network = id; }

}  // namespace Quendral::Utils::SystemHelper
