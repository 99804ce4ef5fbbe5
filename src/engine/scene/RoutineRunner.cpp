#include "engine/scene/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Contain.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

RunningRoutine::RunningRoutine(Routine routine, Component& owner)
    : routine(std::move(routine)), owner(owner), ownerDeactivations(owner.Object().Deactivations()) {}

bool RunningRoutine::IsOver() const {
  return stopped || !owner || owner->Object().Deactivations() != ownerDeactivations;
}

RoutineHandle RoutineRunner::Start(Routine routine, Component& owner) {
  if (!owner.Object().IsActive()) {
    Log::Warning("No routine can start on the inactive object \"{}\"", owner.Object().name);
    return {};
  }
  RunningRoutine& running =
      *routines_.emplace_back(std::make_unique<RunningRoutine>(std::move(routine), owner));
  running.routine.handle_.promise().running = &running;
  running.innermost = running.routine.handle_;
  Resume(running);
  return RoutineHandle(running);
}

void RoutineRunner::StopAll(const Component& owner) {
  for (const auto& running : routines_) {
    if (running->owner == &owner) running->stopped = true;
  }
}

std::size_t RoutineRunner::Count() const {
  return std::ranges::count_if(routines_, [](const auto& running) { return !running->IsOver(); });
}

void RoutineRunner::Resume(RunningRoutine& running) {
  running.innermost.resume();
  if (!running.routine.handle_.done()) return;
  running.stopped = true;
  Contain([&] { running.routine.await_resume(); });
}

void RoutineRunner::Step() {
  const double now = Time::Now(), realNow = Time::RealNow();
  const std::int64_t frame = Time::Frame();
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    RunningRoutine& running = *routines_[i];
    const RoutineWait& wait = running.wait;
    if (wait.endOfFrame || now < wait.gameTime || realNow < wait.realTime) continue;
    if (running.suspendedInFrame == frame || running.IsOver()) continue;
    try {
      if (!wait.isOver || wait.isOver(wait.context)) Resume(running);
    } catch (...) {
      running.stopped = true;
      ReportCurrentException();
    }
  }
}

void RoutineRunner::StepEndOfFrame() {
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    RunningRoutine& running = *routines_[i];
    if (running.wait.endOfFrame && !running.IsOver()) Resume(running);
  }
  // The locals of an ended routine may start others as they go, so they go after the list is whole again.
  std::vector<std::unique_ptr<RunningRoutine>> ended;
  for (auto& running : routines_) {
    if (running->IsOver()) ended.push_back(std::move(running));
  }
  if (!ended.empty()) std::erase(routines_, nullptr);
}

void RoutineRunner::Clear() { std::exchange(routines_, {}); }
