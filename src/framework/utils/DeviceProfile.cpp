/*
 * Maps the hardware score to a tier on Android; elsewhere the answer is Unknow, and no score is
 * computed.
 */
#include "framework/utils/DeviceProfile.h"

#include "engine/device/Device.h"
#include "sdk/Sdk.h"
#include "sdk/device/HardwareScore.h"

namespace DeviceProfile {

ProfileRange GetDeviceProfile() {
  return Device::Current().platform == Platform::Android ? GetDeviceProfileForAndroid()
                                                         : ProfileRange::Unknow;
}

ProfileRange GetDeviceProfileForAndroid() {
  return GetDeviceProfileByScore(Sdk::Get<HardwareScore>().Compute());
}

ProfileRange GetDeviceProfileByScore(float score) {
  // The bounds are exclusive and tested from the top down: 250 is High, and 150 is Low.
  if (score > 250) return ProfileRange::VeryHigh;
  if (score > 170) return ProfileRange::High;
  if (score > 150) return ProfileRange::Mid;
  if (score > 120) return ProfileRange::Low;
  return ProfileRange::VeryLow;
}

}  // namespace DeviceProfile
