// A stable text that identifies the device.
#pragma once

#include <string>

namespace Quendral::Utils::SystemHelper {

std::string deviceUniqueID();
void SetNewDeviceId(const std::string& id);
/// The device's identifier as it was at the first read, unless another was set.
std::string deviceNetworkUniqueID();
void ChangeNetworkIdForTesting(const std::string& id);

}  // namespace Quendral::Utils::SystemHelper
