/*
 * Keeps listeners in a shared State, made on the first Add, so that a raise can go on after the
 * event itself is gone. Disconnecting merely empties a listener's owner; DropEnded erases such
 * entries later, when no raise is running. Every State also sits in a global chain, over which
 * LiveListenerCount sums.
 */
#include "engine/core/Event.h"

#include <algorithm>
#include <utility>

#include "engine/core/ListenerCensus.h"

namespace {

/// Links every event that has had a listener into one chain.
struct CensusEntry {
  static inline CensusEntry* last = nullptr;

  CensusEntry() : before(std::exchange(last, this)) {
    if (before) before->after = this;
  }
  CensusEntry(const CensusEntry&) = delete;
  virtual ~CensusEntry() {
    if (before) before->after = after;
    (after ? after->before : last) = before;
  }
  virtual std::size_t LiveCount() const = 0;

  CensusEntry *before, *after = nullptr;
};

}  // namespace

std::size_t LiveListenerCount() {
  std::size_t count = 0;
  for (const CensusEntry* entry = CensusEntry::last; entry; entry = entry->before)
    count += entry->LiveCount();
  return count;
}

struct EventBase::State : CensusEntry {
  std::vector<std::unique_ptr<Listener>> listeners;
  int raising = 0;

  std::size_t LiveCount() const override {
    return std::ranges::count_if(listeners, [](const auto& listener) { return bool(listener->owner); });
  }

  void DropEnded() {
    if (raising == 0) std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
  }
};

void EventBase::Add(std::unique_ptr<Listener> listener, const Tracked& owner, MethodKey method) {
  if (!state_) state_ = std::make_shared<State>();
  // Cleaning up only when the vector is full saves a scan per connection, and ended listeners make
  // room before it has to grow.
  if (state_->listeners.size() == state_->listeners.capacity()) state_->DropEnded();
  listener->owner = owner;
  listener->method = method;
  state_->listeners.push_back(std::move(listener));
}

void EventBase::ForEach(void (*call)(Listener&, void*), void* context) const {
  const auto state = state_;  // a listener may destroy the event
  if (!state) return;
  ++state->raising;
  // The count is fixed beforehand, so listeners added during the raise wait for the next one.
  for (std::size_t i = 0, count = state->listeners.size(); i < count; ++i) {
    // Refers to the listener itself, as an Add during the call may move the vector's pointers.
    Listener& listener = *state->listeners[i];
    // Contain catches what a listener throws, so `raising` is still counted down and the others
    // are called.
    if (listener.owner) Contain([&] { call(listener, context); });
  }
  --state->raising;
  state->DropEnded();
}

void EventBase::Disconnect(const Tracked& owner) {
  if (!state_) return;
  for (const auto& listener : state_->listeners) {
    if (listener->owner == &owner) listener->owner = nullptr;
  }
}

void EventBase::Remove(const Tracked& owner, MethodKey method) {
  if (!state_) return;
  auto& listeners = state_->listeners;
  const auto found = std::find_if(listeners.rbegin(), listeners.rend(), [&](const auto& listener) {
    return listener->owner == &owner && listener->method == method;
  });
  if (found != listeners.rend()) (*found)->owner = nullptr;
}

void EventBase::Clear() {
  if (!state_) return;
  // A raise still running holds the State and skips listeners whose owner is empty.
  for (const auto& listener : state_->listeners) listener->owner = nullptr;
  state_.reset();
}

std::size_t EventBase::ListenerCount() const { return state_ ? state_->LiveCount() : 0; }
