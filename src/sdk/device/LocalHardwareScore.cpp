// Rates the device once, by its description, so that the score is the same at every launch.
#include <cmath>

#include "engine/device/Device.h"
#include "sdk/device/HardwareScore.h"

namespace {

class LocalHardwareScore final : public HardwareScore {
 public:
  float Compute() override { return score_; }

 private:
  static float Rate(const DeviceDescription& device) {
    constexpr float kPointsPerProcessorRoot = 1.4f;
    constexpr float kPointsPerGigabyte = 12;
    const float totalMegahertz = float(device.processorCount) * float(device.processorMegahertz);
    return std::sqrt(totalMegahertz) * kPointsPerProcessorRoot +
           float(device.memoryMegabytes) / 1024 * kPointsPerGigabyte;
  }

  float score_ = Rate(Device::Current());
};

}  // namespace

std::unique_ptr<HardwareScore> HardwareScore::MakeLocal() { return std::make_unique<LocalHardwareScore>(); }
