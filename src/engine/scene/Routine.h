// Routines: coroutines that wait across frames. Start one with Component::StartRoutine.
//
// A routine outlives the call that starts it, so it takes its parameters by value and is never a lambda
// with captures.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/scene/SceneMemory.h"

struct RunningRoutine;

/// What a suspended routine waits for. Every wait but EndOfFrame lasts at least until the next frame.
struct RoutineWait {
  double gameTime = 0;
  double realTime = 0;
  bool endOfFrame = false;
  bool (*isOver)(void*) = nullptr;
  void* context = nullptr;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
  };
  // A routine's frame lies beside those alike: many segments start one each as they are caught.
  struct promise_type : scene_memory::Shelved {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr exception;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // `co_await Other()` runs another routine to its end as a part of this one.
  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Handle caller);
  void await_resume() const;

  static void Suspend(Handle routine, const RoutineWait& wait);

 private:
  friend class RoutineRunner;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// A started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<RunningRoutine> running) : running_(running) {}

  bool IsRunning() const;
  /// A routine that stops itself goes on as far as its next wait.
  void Stop() const;

 private:
  Ref<RunningRoutine> running_;
};

struct NextFrame : std::suspend_always {
  void await_suspend(Routine::Handle routine) const { Routine::Suspend(routine, {}); }
};

/// Resumes after this frame's drawing.
struct EndOfFrame : std::suspend_always {
  void await_suspend(Routine::Handle routine) const { Routine::Suspend(routine, {.endOfFrame = true}); }
};

struct Seconds : std::suspend_always {
  explicit Seconds(double length) : length(length) {}
  void await_suspend(Routine::Handle routine) const;
  double length;
};

struct RealSeconds : std::suspend_always {
  explicit RealSeconds(double length) : length(length) {}
  void await_suspend(Routine::Handle routine) const;
  double length;
};

/// Tests the condition once a frame, first in the next one.
template <class Condition>
struct Until : std::suspend_always {
  explicit Until(Condition condition) : condition(std::move(condition)) {}
  void await_suspend(Routine::Handle routine) {
    const auto isOver = [](void* self) -> bool { return static_cast<Until*>(self)->condition(); };
    Routine::Suspend(routine, {.isOver = isOver, .context = this});
  }
  Condition condition;
};
