#include "engine/scene/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Contain.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace {

void SortByStart(auto& routines) { std::ranges::sort(routines, {}, &RunningRoutine::order); }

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
  // The waiters on a condition keep their start order: one that goes leaves a gap for the next step to close.
  if (queue == Queue::Condition) {
    conditions_[running.queuePlace] = nullptr;
    conditionGaps_ = true;
  }
  if (queue != Queue::EndOfFrame) return;
  RunningRoutine* last = endOfFrame_.back();
  endOfFrame_.pop_back();
  if (last == &running) return;
  endOfFrame_[running.queuePlace] = last;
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

void RoutineRunner::OrderConditions() {
  if (std::exchange(conditionGaps_, false)) std::erase(conditions_, nullptr);
  // Those that began to wait since the last step join the others in start order.
  const auto sorted = std::ranges::is_sorted_until(conditions_, {}, &RunningRoutine::order);
  if (sorted == conditions_.end()) return;
  std::ranges::sort(sorted, conditions_.end(), {}, &RunningRoutine::order);
  merged_.clear();
  std::ranges::merge(conditions_.begin(), sorted, sorted, conditions_.end(), std::back_inserter(merged_), {},
                     &RunningRoutine::order, &RunningRoutine::order);
  conditions_.swap(merged_);
}

void RoutineRunner::Step() {
  const double now = Time::Now(), realNow = Time::RealNow();
  const std::int64_t frame = Time::Frame();
  // Whatever is due is chosen before any resumes, so that one started or suspended in this step waits.
  std::vector<RunningRoutine*>& due = woken_;
  due.clear();
  while (RunningRoutine* running = gameTime_.PopDue(now)) {
    if (realNow < running->wait.realTime) {
      running->queue = Queue::RealTime;
      realTime_.Push(*running, running->wait.realTime);
    } else {
      running->queue = Queue::None;
      due.push_back(running);
    }
  }
  while (RunningRoutine* running = realTime_.PopDue(realNow)) {
    running->queue = Queue::None;
    due.push_back(running);
  }
  SortByStart(due);
  OrderConditions();
  const std::size_t waiters = conditions_.size();
  looks_ = due.size() + waiters;

  // The woken and the waiters on a condition together, in start order. The waiters that wait on close up at
  // the front of theirs, and those that begin to wait in this step gather at its end.
  std::size_t staying = 0;
  for (std::size_t nextWoken = 0, nextWaiter = 0; nextWoken < due.size() || nextWaiter < waiters;) {
    const bool isWaiter = nextWoken == due.size() ||
                          (nextWaiter < waiters && conditions_[nextWaiter]->order < due[nextWoken]->order);
    RunningRoutine& running = *(isWaiter ? conditions_[nextWaiter++] : due[nextWoken++]);
    running.queue = Queue::None;
    const RoutineWait& wait = running.wait;
    if (running.IsOver()) {
      running.Recheck();
      continue;
    }
    try {
      const bool waits = now < wait.gameTime || realNow < wait.realTime || running.suspendedInFrame == frame;
      if (!waits && (!wait.isOver || wait.isOver(wait.context))) {
        Resume(running);
      } else if (isWaiter) {
        running.queue = Queue::Condition;
        conditions_[staying++] = &running;
      } else {
        Enqueue(running);
      }
    } catch (...) {
      running.stopped = true;
      running.Recheck();
      ReportCurrentException();
    }
  }
  conditions_.erase(conditions_.begin() + std::ptrdiff_t(staying),
                    conditions_.begin() + std::ptrdiff_t(waiters));
  for (std::size_t place = 0; place < conditions_.size(); ++place) conditions_[place]->queuePlace = place;
}

void RoutineRunner::StepEndOfFrame() {
  // Those that begin to wait for the frame's end as these go on wait for the next.
  std::vector<RunningRoutine*>& due = endingFrame_;
  due.swap(endOfFrame_);
  endOfFrame_.clear();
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

  // Only a routine told of a stop, an end or a change in its owner can be over.
  std::vector<RunningRoutine*>& over = over_;
  over.clear();
  for (RunningRoutine* running : rechecks_) {
    running->rechecked = false;
    if (running->IsOver()) over.push_back(running);
  }
  rechecks_.clear();
  if (over.empty()) return;
  SortByStart(over);
  // The locals of an ended routine may start others as they go, so they go after the lists are whole again.
  std::vector<std::unique_ptr<RunningRoutine>> ended;
  ended.reserve(over.size());
  for (RunningRoutine* running : over) ended.push_back(TakeOut(*running));
  over.clear();
}

void RoutineRunner::Clear() {
  std::vector<std::unique_ptr<RunningRoutine>> all = std::exchange(routines_, {});
  gameTime_.Clear();
  realTime_.Clear();
  conditions_.clear();
  conditionGaps_ = false;
  endOfFrame_.clear();
  rechecks_.clear();
  for (const auto& running : all) {
    Unlist(*running);
    running->runner = nullptr;
  }
  SortByStart(all);
}
