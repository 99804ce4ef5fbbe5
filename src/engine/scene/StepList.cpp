/*
 * Calls one member function on the components of a list kept sorted by frame order. For each
 * stretch of kStretch entries, visited_ counts those that Visited() accepts, so Run can pass over
 * a stretch with none. A component's index is also kept in the component itself, where slot_
 * points, so that its flags are found without a search. Whatever shifts entries must therefore
 * renumber and recount them.
 */
#include "engine/scene/StepList.h"

#include <algorithm>

#include "engine/core/Contain.h"

namespace {

/// The first cache lines of an object, where the fields that a step reads are kept.
void FetchAhead(const void* object) {
  constexpr int kLines = 2, kLine = 64;
  for (int line = 0; line < kLines; ++line)
    __builtin_prefetch(static_cast<const char*>(object) + line * kLine);
}

}  // namespace

void StepList::Add(Component& component) {
  const int order = component.FrameOrder();
  // A new one goes after those of equal order: with orders 0, 0 and 5, another 0 lands at index 2.
  // Entries before it keep their index and count.
  const auto place = entries_.insert(std::ranges::upper_bound(entries_, order, {}, &Entry::order),
                                     {.component = &component, .order = order, .asleep = !component.live_});
  Renumber(std::size_t(place - entries_.begin()));
  Recount(std::size_t(place - entries_.begin()));
}

// Components join only at their start, which never falls inside a step.
void StepList::Run() {
  // Many components wait on memory: those a few steps on are fetched ahead.
  constexpr std::size_t kAhead = 8;
  looks_ = walked_ = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // Read at the stretch's start, so that one woken by an earlier step is visited.
    if (i % kStretch == 0 && visited_[i / kStretch] == 0) {
      // The loop's own increment adds the last step to the next stretch.
      i += kStretch - 1;
      continue;
    }
    ++walked_;
    // The component is fetched sixteen entries ahead and its object eight ahead, since reading
    // object_ already needs the component in the cache.
    if (i + 2 * kAhead < entries_.size() && entries_[i + 2 * kAhead].Visited())
      FetchAhead(entries_[i + 2 * kAhead].component);
    if (i + kAhead < entries_.size() && entries_[i + kAhead].Visited())
      FetchAhead(entries_[i + kAhead].component->object_);
    const Entry& entry = entries_[i];
    if (!entry.Visited()) continue;
    ++looks_;
    if (entry.component->live_) Contain([&] { (entry.component->*step_)(); });
  }
}

void StepList::DropEnded() {
  std::erase_if(entries_, [](const Entry& entry) { return entry.component->ended_; });
  Renumber(0);
  Recount(0);
}

StepList::Entry* StepList::Find(const Component& component) {
  const std::uint32_t slot = component.*slot_;
  // The entry must point back at the component, as the index alone may belong to another one.
  return slot < entries_.size() && entries_[slot].component == &component ? &entries_[slot] : nullptr;
}

void StepList::Set(const Component& component, bool Entry::*flag, bool value) {
  Entry* entry = Find(component);
  if (!entry) return;
  const bool visited = entry->Visited();
  entry->*flag = value;
  // The count follows Visited() and not the flag, so setting a flag to the value it has changes
  // nothing.
  if (entry->Visited() != visited) {
    std::uint32_t& count = visited_[std::size_t(entry - entries_.data()) / kStretch];
    visited ? --count : ++count;
  }
}

void StepList::SetResting(const Component& component, bool resting) {
  Set(component, &Entry::resting, resting);
}

void StepList::SetAsleep(const Component& component, bool asleep) { Set(component, &Entry::asleep, asleep); }

void StepList::Renumber(std::size_t from) {
  if (!slot_) return;
  for (std::size_t i = from; i < entries_.size(); ++i) entries_[i].component->*slot_ = std::uint32_t(i);
}

void StepList::Recount(std::size_t from) {
  const std::size_t first = from / kStretch;
  // Rounded up, so that a last, partly filled stretch has a count too.
  visited_.resize((entries_.size() + kStretch - 1) / kStretch);
  for (std::size_t stretch = first; stretch < visited_.size(); ++stretch) {
    const std::size_t end = std::min(entries_.size(), (stretch + 1) * kStretch);
    visited_[stretch] = 0;
    for (std::size_t i = stretch * kStretch; i < end; ++i) visited_[stretch] += entries_[i].Visited();
  }
}
