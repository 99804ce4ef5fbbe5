#include "engine/scene/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Contain.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace {

void SortByStart(auto& routines) {
  std::ranges::sort(routines, {}, [](const auto& running) { return running->order; });
}

}  // namespace

RunningRoutine::RunningRoutine(Routine routine, Component& owner, RoutineRunner& runner, std::uint64_t order)
    : routine(std::move(routine)),
      owner(owner),
      ownerDeactivations(owner.Object().Deactivations()),
      runner(&runner),
      order(order) {}

bool RunningRoutine::IsOver() const {
  return stopped || !owner || owner->Object().Deactivations() != ownerDeactivations;
}

void RunningRoutine::Recheck() {
  if (!runner || std::exchange(rechecked, true)) return;
  runner->rechecks_.push_back(this);
}

RoutineRunner::~RoutineRunner() {
  // The locals of an ended routine may start others as they go.
  while (!routines_.empty()) Clear();
}

RoutineHandle RoutineRunner::Start(Routine routine, Component& owner) {
  if (!owner.Object().IsActive()) {
    Log::Warning("No routine can start on the inactive object \"{}\"", owner.Object().name);
    return {};
  }
  // A switch off that the owner has not yet heard of ends its earlier routines.
  if (owner.lastRoutine_) HearOwner(owner);
  RunningRoutine& running =
      *routines_.emplace_back(std::make_unique<RunningRoutine>(std::move(routine), owner, *this, starts_++));
  running.place = routines_.size() - 1;
  running.listedWith = &owner;
  running.previousOfOwner = std::exchange(owner.lastRoutine_, &running);
  (running.previousOfOwner ? running.previousOfOwner->nextOfOwner : owner.firstRoutine_) = &running;
  // One started as its owner ends is over once the owner is gone.
  if (owner.ended_) running.Recheck();
  running.routine.handle_.promise().running = &running;
  running.innermost = running.routine.handle_;
  Resume(running);
  return RoutineHandle(running);
}

void RoutineRunner::StopAll(const Component& owner) {
  for (RunningRoutine* running = owner.firstRoutine_; running; running = running->nextOfOwner) {
    if (running->owner != &owner) continue;
    running->stopped = true;
    running->Recheck();
  }
}

std::size_t RoutineRunner::Count() const {
  return std::ranges::count_if(routines_, [](const auto& running) { return !running->IsOver(); });
}

void RoutineRunner::HearOwner(const Component& owner) {
  // The routines of an owner started with ever more of its switches off, so the last knows of them all.
  if (!owner.ended_ && owner.lastRoutine_->ownerDeactivations == owner.Object().Deactivations()) return;
  for (RunningRoutine* running = owner.firstRoutine_; running; running = running->nextOfOwner)
    running->Recheck();
}

void RoutineRunner::LoseOwner(Component& owner) {
  for (RunningRoutine* running = owner.firstRoutine_; running;) {
    RunningRoutine& lost = *running;
    running = lost.nextOfOwner;
    lost.listedWith = nullptr;
    lost.previousOfOwner = lost.nextOfOwner = nullptr;
    lost.Recheck();
  }
  owner.firstRoutine_ = owner.lastRoutine_ = nullptr;
}

void RoutineRunner::Resume(RunningRoutine& running) {
  running.innermost.resume();
  if (!running.routine.handle_.done()) {
    Enqueue(running);
    return;
  }
  running.stopped = true;
  running.Recheck();
  Contain([&] { running.routine.await_resume(); });
}

void RoutineRunner::Enqueue(RunningRoutine& running) {
  const RoutineWait& wait = running.wait;
  if (wait.endOfFrame || wait.isOver) {
    auto& queue = wait.endOfFrame ? endOfFrame_ : conditions_;
    running.queue = wait.endOfFrame ? Queue::EndOfFrame : Queue::Condition;
    running.queuePlace = queue.size();
    queue.push_back(&running);
  } else {
    running.queue = Queue::GameTime;
    gameTime_.Push(running, wait.gameTime);
  }
}

void RoutineRunner::Dequeue(RunningRoutine& running) {
  const Queue queue = std::exchange(running.queue, Queue::None);
  if (queue == Queue::GameTime) return gameTime_.Remove(running);
  if (queue == Queue::RealTime) return realTime_.Remove(running);
  if (queue == Queue::None) return;
  auto& list = queue == Queue::Condition ? conditions_ : endOfFrame_;
  RunningRoutine* last = list.back();
  list.pop_back();
  if (last == &running) return;
  list[running.queuePlace] = last;
  last->queuePlace = running.queuePlace;
}

void RoutineRunner::Unlist(RunningRoutine& running) {
  Component* owner = std::exchange(running.listedWith, nullptr);
  if (!owner) return;
  (running.previousOfOwner ? running.previousOfOwner->nextOfOwner : owner->firstRoutine_) =
      running.nextOfOwner;
  (running.nextOfOwner ? running.nextOfOwner->previousOfOwner : owner->lastRoutine_) =
      running.previousOfOwner;
  running.previousOfOwner = running.nextOfOwner = nullptr;
}

std::unique_ptr<RunningRoutine> RoutineRunner::TakeOut(RunningRoutine& running) {
  Dequeue(running);
  Unlist(running);
  running.runner = nullptr;
  std::unique_ptr<RunningRoutine> taken = std::move(routines_[running.place]);
  std::unique_ptr<RunningRoutine> last = std::move(routines_.back());
  routines_.pop_back();
  if (last) {
    last->place = running.place;
    routines_[running.place] = std::move(last);
  }
  return taken;
}

void RoutineRunner::Step() {
  const double now = Time::Now(), realNow = Time::RealNow();
  const std::int64_t frame = Time::Frame();
  // Whatever is due is chosen before any resumes, so that one started or suspended in this step waits.
  std::vector<RunningRoutine*> due = std::exchange(due_, {});
  while (RunningRoutine* running = gameTime_.PopDue(now)) {
    running->queue = Queue::None;
    if (realNow < running->wait.realTime) {
      running->queue = Queue::RealTime;
      realTime_.Push(*running, running->wait.realTime);
    } else {
      due.push_back(running);
    }
  }
  while (RunningRoutine* running = realTime_.PopDue(realNow)) {
    running->queue = Queue::None;
    due.push_back(running);
  }
  for (RunningRoutine* running : conditions_) running->queue = Queue::None;
  due.insert(due.end(), conditions_.begin(), conditions_.end());
  conditions_.clear();
  SortByStart(due);
  looks_ = due.size();

  for (RunningRoutine* running : due) {
    const RoutineWait& wait = running->wait;
    if (running->IsOver()) {
      running->Recheck();
      continue;
    }
    try {
      const bool waits = now < wait.gameTime || realNow < wait.realTime || running->suspendedInFrame == frame;
      if (!waits && (!wait.isOver || wait.isOver(wait.context))) {
        Resume(*running);
      } else {
        Enqueue(*running);
      }
    } catch (...) {
      running->stopped = true;
      running->Recheck();
      ReportCurrentException();
    }
  }
  due.clear();
  due_ = std::move(due);
}

void RoutineRunner::StepEndOfFrame() {
  std::vector<RunningRoutine*> due = std::exchange(endOfFrame_, std::move(due_));
  for (RunningRoutine* running : due) running->queue = Queue::None;
  SortByStart(due);
  for (RunningRoutine* running : due) {
    if (!running->IsOver()) {
      Resume(*running);
    } else {
      running->Recheck();
    }
  }
  looks_ += due.size() + rechecks_.size();
  due.clear();
  due_ = std::move(due);

  // Only a routine told of a stop, an end or a change in its owner can be over.
  std::vector<RunningRoutine*> over;
  for (RunningRoutine* running : std::exchange(rechecks_, {})) {
    running->rechecked = false;
    if (running->IsOver()) over.push_back(running);
  }
  if (over.empty()) return;
  SortByStart(over);
  // The locals of an ended routine may start others as they go, so they go after the lists are whole again.
  std::vector<std::unique_ptr<RunningRoutine>> ended;
  ended.reserve(over.size());
  for (RunningRoutine* running : over) ended.push_back(TakeOut(*running));
}

void RoutineRunner::Clear() {
  std::vector<std::unique_ptr<RunningRoutine>> all = std::exchange(routines_, {});
  gameTime_.Clear();
  realTime_.Clear();
  conditions_.clear();
  endOfFrame_.clear();
  rechecks_.clear();
  for (const auto& running : all) {
    Unlist(*running);
    running->runner = nullptr;
  }
  SortByStart(all);
}
