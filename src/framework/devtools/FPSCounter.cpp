/*
 * Measures the frame rate in a routine that begins with the component and first waits out a
 * warm-up. Every counted frame goes into two tallies: one for the whole run, which gives the
 * average, and one restarted about once a second, which gives the current, lowest and highest
 * rates. The panel and the analytics event read the same public figures. Pausing and stopping only
 * set the state, which the routine reads each frame.
 */
#include "framework/devtools/FPSCounter.h"

#include <imgui.h>

#include <cmath>

#include "engine/core/EnumName.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/ui/DevOverlay.h"
#include "framework/utils/DeviceProfile.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/AnalyticsEventConst.h"

namespace {

constexpr float kBeyondAnyRate = 2147483648.0f;
constexpr float kWarmUpSeconds = 1, kWindowSeconds = 1;
constexpr std::array kSuffixes{"Bytes", "KB", "MB", "GB", "TB", "PB"};

struct Tally {
  int frames = 0;
  double seconds = 0;

  void AddFrame() {
    ++frames;
    seconds += Time::RealDelta();
  }
  float Rate() const { return float(frames / seconds); }
};

}  // namespace

void FPSCounter::OnCreate() { TotalMemory = Device::Current().memoryMegabytes; }

void FPSCounter::OnDisable() { DevOverlay::Current().onPanels.Disconnect(*this); }

void FPSCounter::StartCounting() {
  state = State::Started;
  // The extremes start the wrong way round, so the first full second replaces both: at 58 frames a
  // second, each becomes 58.
  MinFPS = kBeyondAnyRate;
  MaxFPS = -kBeyondAnyRate;
  // Two routines at once would both write the figures, so an earlier one ends first.
  counting_.Stop();
  counting_ = StartRoutine(Count());
}

void FPSCounter::StopCounting(bool logEvent) {
  state = State::Stoped;
  if (logEvent) LogEvent();
}

Routine FPSCounter::Count() {
  co_await Seconds(kWarmUpSeconds);
  Tally total, window;
  while (state != State::Stoped) {
    // A paused frame adds neither a frame nor its time, so a pause does not pull the average down.
    if (state == State::Started) {
      total.AddFrame();
      window.AddFrame();
      AvgFPS = total.Rate();
      if (window.seconds >= kWindowSeconds) {
        // A window closes on the first frame at or past one second, so it is divided by its real
        // length: 61 frames in 1.02 seconds give 59.8.
        LastSecondFPS = std::exchange(window, {}).Rate();
        MinFPS = std::min(MinFPS, LastSecondFPS);
        MaxFPS = std::max(MaxFPS, LastSecondFPS);
      }
    }
    co_await NextFrame();
  }
}

void FPSCounter::LogEvent() const {
  AnalyticService::Send(AnalyticsEventConst::GAMEPLAY_FPS,
                        {{"highest", MaxFPS},
                         {"lowest", MinFPS},
                         {"avg", AvgFPS},
                         {"device_name", Device::Current().model},
                         {"profile_range", DeviceProfile::GetDeviceProfile()}},
                        ANALYTIC_MODULE::CLOUD);
}

void FPSCounter::SetDebuggable(bool debuggable) {
  enableDebug = debuggable;
  Event<>& panels = DevOverlay::Current().onPanels;
  // Disconnecting first leaves one connection however often this is called. Before the component
  // is live only the flag is kept, and OnEnable passes it in again.
  panels.Disconnect(*this);
  if (enableDebug && IsLive()) panels.Connect(*this, &FPSCounter::DrawPanel);
}

std::string FPSCounter::PanelText() const {
  return Format("Min: {0}\nMax: {1}\nAvg: {2}\nCurrent: {3}\nTotalMemory: {4}MB\nCurrent profile : {5}",
                MinFPS, MaxFPS, AvgFPS, LastSecondFPS, TotalMemory,
                EnumName(DeviceProfile::GetDeviceProfile()));
}

void FPSCounter::DrawPanel() {
  constexpr float kTop = 50, kTextScale = 0.7f;
  ImGui::SetNextWindowPos({ImGui::GetIO().DisplaySize.x, kTop}, ImGuiCond_Always, {1, 0});
  ImGui::SetNextWindowBgAlpha(0.8f);
  ImGui::Begin("FPSCounter", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_AlwaysAutoResize |
                   ImGuiWindowFlags_NoBringToFrontOnFocus);
  ImGui::SetWindowFontScale(kTextScale);
  ImGui::TextUnformatted(PanelText().c_str());
  ImGui::End();
}

std::string FPSCounter::FormatSize(std::int64_t bytes) {
  constexpr double kStep = 1024;
  auto size = double(bytes);
  std::size_t unit = 0;
  // The quotient is rounded before the test, so 600 bytes become 0.586KB, while 512 stay in Bytes
  // because 0.5 rounds to the even 0.
  for (; unit + 1 < kSuffixes.size() && std::nearbyint(size / kStep) >= 1; ++unit) size /= kStep;
  return FormatNumber(size, "F3") + kSuffixes[unit];
}

REGISTER_COMPONENT(FPSCounter);
