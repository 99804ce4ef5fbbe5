/*
 * Owns the engine's services and drives them through the frames. Run opens a window and repeats
 * RunFrame until a quit is requested, sleeping between frames to hold the rate. Step instead moves
 * a virtual clock by a given time and runs one frame. With a virtual clock no sound device is
 * opened and no time is spent sleeping.
 */
#include "engine/Engine.h"

#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Worker.h"
#include "engine/device/Input.h"
#include "engine/device/Preferences.h"
#include "engine/device/Resources.h"
#include "engine/device/Window.h"
#include "engine/motion/TweenRunner.h"
#include "engine/net/Web.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TriggerWorld.h"
#include "engine/ui/DevOverlay.h"
#include "engine/ui/UiSystem.h"

namespace {

std::vector<std::filesystem::path> AssetFolders(const EngineOptions& options) {
  std::vector folders = options.assetOverlays;
  folders.insert(folders.begin(), Resources::ShippedFolder());
  return folders;
}

std::shared_ptr<TimeSource> TimeSourceOf(const EngineOptions& options) {
  if (options.virtualClock) return options.virtualClock;
  return std::make_shared<SystemTimeSource>();
}

}  // namespace

// Each may use those above it for as long as it lives.
struct Engine::Services {
  // Members are built from top to bottom and destroyed in reverse, so their order is part of the
  // design. The options come first because initialisers below read them.
  EngineOptions options;
  Device device{options.device, options.dataFolder};
  Log::Output log{options.dataFolder / "game.log", options.verbose};
  Time time{TimeSourceOf(options)};
  Resources resources{AssetFolders(options)};
  Preferences preferences{options.dataFolder / "preferences.db"};
  Worker worker{options.virtualClock != nullptr};
  Web web{options.virtualClock != nullptr};
  Input input;
  Audio audio{options.virtualClock ? nullptr : SoundDevice::OfSystem()};
  std::unique_ptr<Window> window;
  Renderer renderer;
  DevOverlay devOverlay;

  UiSystem ui;
  TriggerWorld triggers;
  PerRunStore perRun;
  TweenRunner tweens;
  RoutineRunner routines;
  Scene scene;
};

Engine::Engine(const EngineOptions& options) : virtualClock_(options.virtualClock) {
  // Seeded before the services exist, so that random numbers drawn while they are built repeat as
  // well.
  if (options.seed) Random::Seed(*options.seed);
  services_.reset(new Services{options});
}

Engine::~Engine() {
  quitting_ = true;
  // The worker stops first, while the scene is whole. The scene hears of the quit before its
  // objects go, and the routines are dropped before DestroyAll, so none can resume on a destroyed
  // object. The services themselves are freed after this body.
  services_->worker.Stop();
  services_->scene.NotifyQuit();
  services_->routines.Clear();
  services_->scene.DestroyAll();
}

int Engine::Run(const std::function<void()>& launch) {
  auto window = Window::Open();
  if (!window) {
    fmt::print(stderr, "{}\n", window.Error());
    return EXIT_FAILURE;
  }
  // Stored before launch runs, so the launch code already finds a window.
  services_->window = std::move(*window);
  if (launch) launch();

  FramePacer pacer;
  while (!quitRequested_) {
    services_->window->PollEvents();
    RunFrame();
    const double wait = pacer.WaitAfterFrame(Time::Source()->Seconds(), targetFrameRate,
                                             services_->window->SyncedRefreshRate());
    if (!IsVirtual()) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
  return EXIT_SUCCESS;
}

void Engine::RunFrame() {
  Services& s = *services_;
  // Time moves on first, so the steps below work with the new frame's time.
  s.time.BeginFrame();
  s.audio.BeginFrame();
  Log::DeliverPending();

  s.input.BeginFrame();
  s.devOverlay.Step();
  s.ui.RouteInput();
  s.worker.Step();
  s.web.Step();

  // Objects waiting to start do so before the frame steps, so that a step can rely on what the
  // start has set up.
  s.scene.RunStarts();
  s.scene.RunFrameSteps();
  s.triggers.Step();
  s.routines.Step();
  s.tweens.Step();
  s.scene.RunStarts();  // nothing made in this frame is drawn unstarted
  s.scene.RunLateSteps();
  s.ui.FinishFrame();
  s.audio.SendChanges();

  // An engine driven by Step alone has no window, and its frames are run without being shown.
  if (s.window) s.window->Present();
  s.routines.StepEndOfFrame();
  s.scene.EndFrame();
}

void Engine::Step(double seconds) {
  // The clock is used unchecked, so the engine must have been made with a virtual one.
  virtualClock_->Advance(seconds);
  RunFrame();
}

void Engine::UnloadUnusedAssets() {
  const int released = Sprite::ReleaseUnused();
  if (released > 0) Log::Info("Unloaded {} pictures that nothing used", released);
}

void Engine::SetPaused(bool paused) {
  // The exchange stores the new state and returns the old one. Asking twice for the same state
  // ends here, so the scene hears of a change once.
  if (std::exchange(paused_, paused) == paused) return;
  // Touches are cancelled before the scene is told, so no finger stays down through the pause.
  if (paused) services_->input.CancelTouches();
  services_->scene.NotifyFocus(!paused);
  services_->scene.NotifyPause(paused);
}
