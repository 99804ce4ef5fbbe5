// A thread that runs short jobs, in order, beside the frames. It stops before the scene is taken down.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Service.h"

class Worker : public Service<Worker> {
 public:
  explicit Worker(bool inLockStep) : inLockStep_(inLockStep) {}
  ~Worker() { Stop(); }

  /// From any thread. A job must not wait for the main thread.
  static void Run(std::function<void()> job);

  /// In lock step, as on the virtual clock, jobs run only at the start of the next frame, which waits for
  /// them. That makes a run repeatable.
  void SetLockStep(bool inLockStep);
  void Step();
  /// Waits for the running job, and drops all others from now on.
  void Stop();

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> jobs_;
  bool inLockStep_, frameWaits_ = false, stopped_ = false;
  std::thread thread_;  // started at first need
};

/// Lets other threads call into its owner for as long as that lives. Make it the owner's last member: its
/// destructor waits for a call under way, and later calls do nothing.
class WorkerGate {
 public:
  WorkerGate() = default;
  WorkerGate(const WorkerGate&) = delete;
  ~WorkerGate() {
    const std::scoped_lock lock(state_->mutex);
    state_->isOpen = false;
  }

  template <class Action>
  auto Guard(Action action) const {
    return [state = state_, action = std::move(action)](const auto&... args) {
      const std::scoped_lock lock(state->mutex);
      if (state->isOpen) action(args...);
    };
  }

 private:
  struct State {
    std::recursive_mutex mutex;
    bool isOpen = true;
  };
  const std::shared_ptr<State> state_ = std::make_shared<State>();
};
