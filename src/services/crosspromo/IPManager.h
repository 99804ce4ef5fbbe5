// Finds the device's own address on its network.
#pragma once

#include <stdexcept>

#include "engine/device/Host.h"

namespace Quendral::CrossPromotion::IPManager {

/// Throws when the device has none.
inline std::string GetLocalIPAddress() {
  const auto addresses = Host::Addresses();
  if (addresses.empty()) throw std::runtime_error("No network adapters with an IPv4 address in the system!");
  return addresses.front();
}

}  // namespace Quendral::CrossPromotion::IPManager
