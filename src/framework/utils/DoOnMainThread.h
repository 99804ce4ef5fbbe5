// Hands work from any thread to the main thread, which runs it in order once a frame.
#pragma once

#include <functional>

#include "framework/startup/Singletons.h"

namespace Quendral::Utils {

class DoOnMainThread : public SingletonMono<DoOnMainThread> {
 public:
  /// Reaching this through Instance() creates the component on the main thread.
  void Initial() {}
  /// Static, so that other threads never touch the scene. An empty task is refused.
  static void QueueOnMainThread(std::function<void()> task);
  void HandleTasks();

  void OnStart() override { Object().KeepAcrossScenes(); }
  void OnFrame() override { HandleTasks(); }
  void OnDestroy() override;
};

}  // namespace Quendral::Utils
