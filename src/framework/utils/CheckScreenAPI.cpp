/*
 * Turns the device's texture limit and processor power into the stored HD option, then starts a
 * routine that narrows the screen to the width for that option. The routine keeps the aspect ratio
 * and sets the new size after the end of the frame.
 */
#include "framework/utils/CheckScreenAPI.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"

namespace {

constexpr std::string_view kHdKey = "HDGraphicOn";
/// A height this near the reference height becomes it.
constexpr int kHeightTolerance = 3;

}  // namespace

bool Option::HDGraphicOn() const { return Preferences::GetInt(kHdKey) == 1; }
void Option::SetHDGraphicOn(bool on) { Preferences::SetInt(kHdKey, on ? 1 : 0); }

void CheckScreenAPI::SettingEffect() try {
  Log::Info("setting effect");
  const Device& device = Device::Current();
  option.SetHDGraphicOn(device.maxTextureSize >= MAX_TEXTURE_REQUIRE &&
                        device.processorCount * device.processorMegahertz >= TOTAL_PROCESSOR_REQUIRE);
  if (option.HDGraphicOn()) {
    Log::Info("ResolutionHD");
    ResolutionHD();
  } else {
    Log::Info("ResolutionSD");
    ResolutionSD();
  }
} catch (const std::exception& failure) {
  Log::Error("Setting Effect Exception:{}", failure.what());
}

Routine CheckScreenAPI::RoutineCheckScreenReference(int maxWidth, int defautHeight) {
  const glm::ivec2 screen = Device::Current().screenSize;
  // A screen that is already narrow enough stays as it is, so this shrinks and does not enlarge.
  if (maxWidth >= screen.x) co_return;
  // 1082 x 1920 at width 720 gives 1277.6, rounded to 1278, which is near enough to 1280 to become
  // it.
  int height = int(std::nearbyint(float(screen.y) * float(maxWidth) / float(screen.x)));
  if (std::abs(height - defautHeight) <= kHeightTolerance) height = defautHeight;
  co_await EndOfFrame();
  Device::Current().screenSize = {maxWidth, height};
}

REGISTER_COMPONENT(CheckScreenAPI);
