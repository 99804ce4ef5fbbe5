// Owns the engine's services and runs them, one frame at a time, in their fixed order.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/TimeSource.h"
#include "engine/device/Device.h"

struct EngineOptions {
  std::filesystem::path dataFolder;
  /// Folders laid over the shipped assets.
  std::vector<std::filesystem::path> assetOverlays;
  DeviceDescription device;
  /// With a virtual clock there is no window and no sound device, and nothing is drawn but screenshots.
  std::shared_ptr<VirtualTimeSource> virtualClock;
  std::optional<std::uint64_t> seed;
  /// The log also goes to the terminal.
  bool verbose = false;
};

class Engine : public Service<Engine> {
 public:
  explicit Engine(const EngineOptions& options);
  /// Tells the components that the application quits, then destroys them.
  ~Engine();

  /// Opens the window, calls `launch`, and runs frames in real time until a quit is requested. Returns the
  /// program's exit code: 1, after a line on the terminal, when there is no usable graphics context.
  int Run(const std::function<void()>& launch = {});
  void RunFrame();
  /// On the virtual clock: one frame of that length.
  void Step(double seconds);
  bool IsVirtual() const { return virtualClock_ != nullptr; }

  /// The application goes to the background or comes back; frames go on meanwhile.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }
  /// True from the components' OnQuit on.
  bool IsQuitting() const { return quitting_; }

  /// Lets go of the loaded pictures that nothing uses any more. Sound clips are not kept by the engine.
  static void UnloadUnusedAssets();

  int targetFrameRate = 60;

 private:
  struct Services;

  std::shared_ptr<VirtualTimeSource> virtualClock_;
  bool paused_ = false, quitRequested_ = false, quitting_ = false;
  std::unique_ptr<Services> services_;
};
