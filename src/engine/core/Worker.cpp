/*
 * Queues jobs for one thread, with one mutex and one condition variable for all signals between
 * the callers, the thread and a frame that waits in Step().
 */
#include "engine/core/Worker.h"

#include <utility>

#include "engine/core/Contain.h"

void Worker::Run(std::function<void()> job) {
  Worker& self = Current();
  const std::scoped_lock lock(self.mutex_);
  if (self.stopped_) return;
  if (!self.thread_.joinable()) self.thread_ = std::thread(&Worker::Work, &self);
  self.jobs_.push_back(std::move(job));
  self.changed_.notify_all();
}

void Worker::SetLockStep(bool inLockStep) {
  const std::scoped_lock lock(mutex_);
  inLockStep_ = inLockStep;
  changed_.notify_all();
}

void Worker::Step() {
  std::unique_lock lock(mutex_);
  if (!inLockStep_ || stopped_ || jobs_.empty()) return;
  frameWaits_ = true;
  changed_.notify_all();
  changed_.wait(lock, [&] { return !frameWaits_; });
}

void Worker::Stop() {
  {
    const std::scoped_lock lock(mutex_);
    stopped_ = true;
    changed_.notify_all();
  }
  // Joined without the lock, which Work() needs to see `stopped_` and return.
  if (thread_.joinable()) thread_.join();
  jobs_.clear();
}

void Worker::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [&] { return stopped_ || (!jobs_.empty() && (frameWaits_ || !inLockStep_)); });
    if (stopped_) return;
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    // The job, with all it captured, is destroyed here, before the lock is taken again.
    Contain(std::exchange(job, nullptr));
    lock.lock();
    // Only an empty queue frees the frame, so jobs added meanwhile by a job run in the same step.
    if (jobs_.empty() && std::exchange(frameWaits_, false)) changed_.notify_all();
  }
}
