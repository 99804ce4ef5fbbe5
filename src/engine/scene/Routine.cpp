/*
 * Carries control between nested coroutines and turns each wait into a RoutineWait record.
 * Awaiting a routine jumps into it, and its end jumps back to its caller.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Time.h"
#include "engine/scene/RoutineRunner.h"

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) noexcept {
  const auto caller = finished.promise().caller;
  return caller ? caller : std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
  // The nested routine needs this before it runs, as Suspend dereferences it at the first wait
  // inside.
  handle_.promise().running = caller.promise().running;
  handle_.promise().caller = caller;
  return handle_;
}

void Routine::await_resume() const {
  if (handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

void Routine::Suspend(Handle routine, const RoutineWait& wait) {
  RunningRoutine& running = *routine.promise().running;
  // The deepest suspended coroutine is the one to resume; its callers go on through ReturnToCaller
  // as it ends.
  running.innermost = routine;
  running.wait = wait;
  running.suspendedInFrame = Time::Frame();
}

bool RoutineHandle::IsRunning() const { return running_ && !running_->IsOver(); }

void RoutineHandle::Stop() const {
  if (!running_) return;
  // Only marks it: the coroutine's frame, with its locals, lives until the runner's check at the
  // frame's end.
  running_->stopped = true;
  running_->Recheck();
}

void Seconds::await_suspend(Routine::Handle routine) const {
  Routine::Suspend(routine, {.gameTime = Time::Now() + length - Time::kTolerance});
}

void RealSeconds::await_suspend(Routine::Handle routine) const {
  Routine::Suspend(routine, {.realTime = Time::RealNow() + length - Time::kTolerance});
}
