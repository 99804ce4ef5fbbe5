// Sorts the device into a tier by its hardware score.
#pragma once

enum class ProfileRange { Unidentified, VeryLow, Low, Mid, High, VeryHigh, Unknow };

namespace DeviceProfile {

/// Unknow on every platform but Android.
ProfileRange GetDeviceProfile();
ProfileRange GetDeviceProfileForAndroid();
ProfileRange GetDeviceProfileByScore(float score);
inline ProfileRange GetDeviceProfileForiOS() { return ProfileRange::Unknow; }

}  // namespace DeviceProfile
